// ffmpeg's log as the converter follows it: any text, written in any pieces, each piece read on
// its own timer tick, through a real log file. The script is a real child that runs until all
// pieces are written and then ends with the chosen status, so nothing depends on timing.
//
// Input: byte 0 is the script's exit status, byte 1 the byte that cuts the rest into pieces;
// an empty piece is a tick that finds nothing new. The destination is there and holds bytes,
// so the exit status alone decides the outcome.

#include <fcntl.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ChildControl.h"
#include "FuzzCheck.h"
#include "RecordingJobHost.h"
#include "ScratchFolder.h"
#include "converter/FfmpegLog.h"
#include "converter/LogFollower.h"

namespace {

// Two decimal characters in each of three places: never beyond 99:99:99 either way.
constexpr int kMostSeconds = 99 * 3600 + 99 * 60 + 99;

std::vector<std::string_view> Pieces(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const size_t end = text.find(separator);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) {
      return pieces;
    }
    text.remove_prefix(end + 1);
  }
}

bool InRange(int seconds) {
  return seconds >= -kMostSeconds && seconds <= kMostSeconds;
}

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The end of `count` characters from `at`: a character is a byte that is not a continuation
// byte with the continuation bytes after it, and so is a run of them at `at`.
size_t PastCharacters(std::string_view line, size_t at, size_t count) {
  for (size_t n = 0; n < count && at < line.size(); ++n) {
    ++at;
    while (at < line.size() && IsContinuationByte(line[at])) {
      ++at;
    }
  }
  return at;
}

// A clock text is the 11 characters that follow the marker (its first or, for progress, its
// last) and `skip` characters; text that is not a clock there gives none.
void CheckClockText(std::string_view line, std::string_view marker, size_t skip, bool last,
                    const std::optional<std::string>& text) {
  const size_t found = last ? line.rfind(marker) : line.find(marker);
  Require(!text || found != std::string_view::npos, "a clock text needs its marker");
  if (!text) {
    return;
  }
  const size_t start = PastCharacters(line, found + marker.size(), skip);
  Require(line.substr(start, PastCharacters(line, start, 11) - start) == *text,
          "a clock text is the 11 characters after its marker, never cut inside one");
  const int seconds = ParseSeconds(*text);
  Require(InRange(seconds), "seconds stay in range");
  const std::string_view clock(*text);
  Require(seconds == ParseSeconds(clock.substr(0, PastCharacters(clock, 0, 8))),
          "hundredths are ignored");
}

// Everything the view was given as log text, in order.
std::string ShownLog(const RecordingJobHost& host) {
  constexpr std::string_view kLog = "log ";
  std::string shown;
  for (const std::string& call : host.calls) {
    if (std::string_view(call).substr(0, kLog.size()) == kLog) {
      shown += call.substr(kLog.size());
    }
  }
  return shown;
}

// The folder of this process's jobs and the gate its scripts wait at. The gate is held open
// here as well: a script still waiting when this process stops reads the end of it and ends.
struct GatedJobFolder {
  ScratchFolder folder;
  GatedChild gate{folder.Path()};
  int gateHeld = open((folder / "gate").c_str(), O_RDWR | O_CLOEXEC);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) {
    return 0;
  }
  static const GatedJobFolder place;
  const std::string logPath = place.folder / "log.txt";
  const std::string scriptPath = place.folder / "norvaneCmd.sh";
  WriteText(scriptPath, "script\n");
  WriteText(logPath, "");
  const std::string destination = place.folder / "out.ts";
  WriteText(destination, "G");

  const int status = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  RecordingJobHost host;
  LogFollower follower(host);
  ChildProcess script = place.gate.Start();
  const pid_t pid = script.Pid();
  // The destination holds what the job wrote: it was not there before the job.
  follower.Begin(StartedJob{JobPaths{place.folder.Path(), destination, scriptPath, logPath},
                            ScriptTree(std::move(script)), PriorDestination{}});
  follower.OnTimer(kLogOpenTimer);

  std::string written;
  for (std::string_view piece : Pieces(text, static_cast<char>(data[1]))) {
    WriteText(logPath, std::string(piece), true);
    written += piece;
    follower.OnTimer(kLogReadTimer);
    Require(follower.IsFollowing(), "the job of a running script goes on");
    CheckClockText(piece, "Duration:", 1, false, FindDurationText(piece));
    CheckClockText(piece, "time=", 0, true, FindTimeText(piece));
  }
  place.gate.Release(pid, status);
  // Eleven silent ticks are the most an ended script's job may wait for.
  for (int tick = 0; tick <= 11 && follower.IsFollowing(); ++tick) {
    follower.OnTimer(kLogReadTimer);
  }
  Require(!follower.IsFollowing(), "the job of an ended script ends");
  Require(follower.LastOutcome() ==
              (status == 0 ? LogFollower::Outcome::Succeeded : LogFollower::Outcome::Failed),
          "the exit status decides the outcome");
  Require(ShownLog(host) == written, "the view shows the log exactly as written");
  Require(InRange(host.progressRange) && InRange(host.progressPosition),
          "the progress bar stays in range");
  return 0;
}
