#include "converter/CommandLineJob.h"

#include <optional>

#include "converter/FfmpegLog.h"
#include "converter/LogFollower.h"
#include "converter/ScriptEndWait.h"
#include "converter/StopRequest.h"

namespace {

constexpr const char* kFfmpegSays = "ffmpeg: ";
// A shell's status for a program that Ctrl+C ended.
constexpr int kStoppedStatus = 130;
constexpr int kFailedStatus = 1;

// The converter's messages carry line breaks meant for the window's log view; on a terminal
// each message starts on a fresh line of its own.
std::string AsTerminalLines(const std::string& message) {
  std::string lines;
  for (const char c : message) {
    if (c == '\r' || (c == '\n' && lines.empty())) {
      continue;
    }
    lines += c;
  }
  return lines;
}

class ConsoleJobHost : public JobHost {
 public:
  explicit ConsoleJobHost(std::ostream& out) : m_out(out) {}

  // ffmpeg's own text stays in its log file, which a failed job keeps. Of it the terminal
  // shows ffmpeg's last message, with the job's next message of its own, which says how the
  // job ended: where the window's view holds the whole log, that line is just above.
  void ShowLogText(const std::string& text) override {
    if (std::optional<std::string> message = LastMessageOf(text)) {
      m_lastFfmpegMessage = std::move(*message);
    }
  }
  void ShowMessage(const std::string& text) override {
    if (!m_lastFfmpegMessage.empty()) {
      m_out << kFfmpegSays << m_lastFfmpegMessage << std::endl;
      m_lastFfmpegMessage.clear();
    }
    m_out << AsTerminalLines(text) << std::endl;
  }
  // A success clears the view, and what ffmpeg said on the way is no news.
  void ClearLog() override { m_lastFfmpegMessage.clear(); }
  // A new job's empty status line is no line of the terminal's.
  void SetStatusLine(const std::string& text) override {
    if (!text.empty()) {
      m_out << text << std::endl;
    }
  }
  void SetProgressRange(int) override {}
  void SetProgressPosition(int) override {}
  void FillProgress() override {}
  void ArmTimer(int id, int ms) override { m_pending = PendingTimer{id, ms}; }

  // Waits for the armed timer and returns its id; nothing when no timer is armed. The wait
  // ends early when the job's script ends: nothing the job waits for comes later, and the
  // tick that finds the end ends the job at once.
  std::optional<int> WaitForTimer(pid_t script) {
    if (!m_pending) {
      return std::nullopt;
    }
    const PendingTimer due = *m_pending;
    m_pending.reset();
    WaitAtMostUntilEnd(script, due.ms);
    return due.id;
  }

 private:
  struct PendingTimer {
    int id;
    int ms;
  };
  std::ostream& m_out;
  std::string m_lastFfmpegMessage;
  std::optional<PendingTimer> m_pending;
};

}  // namespace

int RunCommandLineJob(const JobRequest& request, std::ostream& out) {
  ConsoleJobHost host(out);
  LogFollower follower(host);
  ListenForStopRequests();
  std::optional<StartedJob> job = StartConversion(request, host);
  if (!job) {
    return kFailedStatus;
  }
  follower.Begin(std::move(*job));
  // The timer the job arms as it ends, the window's form check, is not waited for. A stop
  // request is noticed within one timer period, 250 ms at most.
  while (follower.IsFollowing() && !StopRequested()) {
    const std::optional<int> id = host.WaitForTimer(follower.ScriptPid());
    if (!id) {
      break;
    }
    if (!StopRequested()) {
      follower.OnTimer(*id);
    }
  }
  follower.Stop();
  switch (follower.LastOutcome()) {
    case LogFollower::Outcome::Succeeded:
      return 0;
    case LogFollower::Outcome::Stopped:
      return kStoppedStatus;
    default:
      return kFailedStatus;
  }
}
