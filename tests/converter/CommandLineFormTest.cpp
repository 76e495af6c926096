#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "ChildControl.h"
#include "ScratchFolder.h"
#include "TestMedia.h"
#include "converter/ShellQuote.h"
#include "converter/WorkFolder.h"

namespace {

std::string NorvaneProgram() {
  const char* binDir = std::getenv("VELMORA_BIN_DIR");
  return std::string(binDir != nullptr ? binDir : ".") + "/norvane";
}

// The real norvane program, run from folder with the given PATH.
CommandResult RunNorvane(const std::string& folder, const std::string& arguments,
                         const std::string& path = "/usr/bin:/bin") {
  return RunCommand("cd " + QuoteForShell(folder) + " && PATH=" + QuoteForShell(path) + " " +
                    QuoteForShell(NorvaneProgram()) + " " + arguments + " 2>&1");
}

std::string LastLine(const std::string& output) {
  const size_t end = output.find_last_not_of('\n');
  const size_t begin = output.rfind('\n', end);
  return output.substr(begin == std::string::npos ? 0 : begin + 1, end - begin);
}

// The log path that a failed job's line names, empty when the line names none.
std::string KeptLogOf(const std::string& failureLine) {
  const std::string marker = "; the log is kept in ";
  const size_t found = failureLine.find(marker);
  return found == std::string::npos ? "" : failureLine.substr(found + marker.size());
}

std::string FolderlessName(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

// The line before the last one.
std::string LineBeforeLast(const std::string& output) {
  const std::string last = LastLine(output);
  return LastLine(output.substr(0, output.rfind(last)));
}

TEST(CommandLineFormTest, ConvertsAClipAt4000IntoTransportStream) {
  ScratchFolder folder;
  ASSERT_TRUE(MakeClip(folder / "clip.mp4", 5));
  const CommandResult result =
      RunNorvane(folder.Path(), "--source clip.mp4 --destination out.ts --bitrate 4000");
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_EQ(LastLine(result.output), "Conversion OK");
  EXPECT_NE(result.output.find("00:00:00.00 / 00:00:05.00\n"), std::string::npos);
  const MediaFacts facts = Probe(folder / "out.ts");
  EXPECT_EQ(facts.container, "mpegts");
  EXPECT_EQ(facts.videoCodec, "h264");
  EXPECT_EQ(facts.audioCodec, "mp2");
  EXPECT_NEAR(facts.seconds, 5.0, 0.5);
  // The job's script and log are gone.
  EXPECT_EQ(FileNames(folder.Path()), (std::vector<std::string>{"clip.mp4", "out.ts"}));
}

// An installer that keeps its own log.txt (or a script named like the converter's old one)
// beside the videos finds them as they were after any job, and a failed job's log is kept
// under a name of its own.
TEST(CommandLineFormTest, FilesAlreadyBesideTheDestinationOutliveJobs) {
  struct Case {
    const char* why;
    const char* source;
    const char* destination;
    int status;
  };
  const Case kCases[] = {
      {"successful job", "clip.mp4", "out.ts", 0},
      {"failed job", "nothing.mp4", "failed.ts", 1},
  };
  ScratchFolder folder;
  ASSERT_TRUE(MakeClip(folder / "clip.mp4", 1));
  const std::vector<std::string> kOwnFiles = {"log.txt", "norvaneCmd.sh"};
  for (const std::string& name : kOwnFiles) {
    WriteText(folder / name, "the installer's " + name + "\n");
  }
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    const std::vector<std::string> before = FileNames(folder.Path());
    const CommandResult result = RunNorvane(
        folder.Path(), std::string("--source ") + c.source + " --destination " + c.destination);
    EXPECT_EQ(result.status, c.status) << result.output;
    for (const std::string& name : kOwnFiles) {
      EXPECT_EQ(ReadText(folder / name), "the installer's " + name + "\n");
    }
    std::vector<std::string> added;
    for (const std::string& name : FileNames(folder.Path())) {
      if (std::find(before.begin(), before.end(), name) == before.end()) {
        added.push_back(name);
      }
    }
    const std::string keptLog = c.status == 0 ? "" : KeptLogOf(LastLine(result.output));
    EXPECT_EQ(added, c.status == 0 ? std::vector<std::string>{c.destination}
                                   : std::vector<std::string>{FolderlessName(keptLog)});
  }
}

TEST(CommandLineFormTest, TwoFailedJobsKeepTwoLogs) {
  ScratchFolder folder;
  const CommandResult first = RunNorvane(folder.Path(), "--source first.mp4 --destination out.ts");
  const CommandResult second =
      RunNorvane(folder.Path(), "--source second.mp4 --destination out.ts");
  const std::string firstLog = KeptLogOf(LastLine(first.output));
  const std::string secondLog = KeptLogOf(LastLine(second.output));
  EXPECT_NE(firstLog, secondLog);
  EXPECT_NE(ReadText(firstLog).find("first.mp4: No such file or directory"), std::string::npos);
  EXPECT_NE(ReadText(secondLog).find("second.mp4: No such file or directory"), std::string::npos);
  EXPECT_EQ(FileNames(folder.Path()).size(), 2u);
}

TEST(CommandLineFormTest, HostileNamesReachFfmpegWholeAndRunNothingElse) {
  ScratchFolder folder;
  const std::string hostile = "it's \"q\" $(touch pwned) `touch pwned2` caf\xC3\xA9";
  std::filesystem::create_directory(folder / hostile);
  const std::string source = folder / (hostile + "/in " + hostile + ".mp4");
  ASSERT_TRUE(MakeClip(source, 1));
  const std::string destination = "out " + hostile + ".ts";
  const CommandResult result =
      RunNorvane(folder.Path(), "--source " + QuoteForShell(source) + " --destination " +
                                    QuoteForShell(destination));
  EXPECT_EQ(result.status, 0) << result.output;
  // A bare destination lands beside the source.
  EXPECT_EQ(Probe(folder / (hostile + "/" + destination)).videoCodec, "h264");
  for (const char* marker : {"pwned", "pwned2"}) {
    EXPECT_FALSE(Exists(folder / marker));
    EXPECT_FALSE(Exists(folder / (hostile + "/" + marker)));
  }
}

TEST(CommandLineFormTest, MissingSourceIsAReportedFailureWithTheLogKept) {
  ScratchFolder folder;
  const CommandResult result =
      RunNorvane(folder.Path(), "--source nothing.mp4 --destination out.ts");
  EXPECT_EQ(result.status, 1);
  const std::string keptLog = KeptLogOf(LastLine(result.output));
  EXPECT_EQ(LastLine(result.output),
            "Conversion failed (ffmpeg exit status 1); the log is kept in " + keptLog);
  // ffmpeg's own last word on it comes just before.
  EXPECT_EQ(LineBeforeLast(result.output), "ffmpeg: nothing.mp4: No such file or directory");
  EXPECT_EQ(FolderPart(keptLog), folder.Path());
  EXPECT_NE(ReadText(keptLog).find("nothing.mp4: No such file or directory"), std::string::npos);
  // The script is gone; only the log is left.
  EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{FolderlessName(keptLog)});
}

// ffmpeg ends with status 0 when the source holds a stream with nothing in it, and leaves an
// empty destination: that is no conversion.
TEST(CommandLineFormTest, EmptyDestinationAfterFfmpegsSuccessIsAFailure) {
  ScratchFolder folder;
  ASSERT_TRUE(MakeTone(folder / "silence.wav", 0));
  const CommandResult result =
      RunNorvane(folder.Path(), "--source silence.wav --destination out.ts");
  EXPECT_EQ(result.status, 1) << result.output;
  const std::string keptLog = KeptLogOf(LastLine(result.output));
  EXPECT_EQ(LastLine(result.output),
            "Conversion failed (the destination file is empty); the log is kept in " + keptLog);
  EXPECT_EQ(LineBeforeLast(result.output),
            "ffmpeg: Output file is empty, nothing was encoded (check -ss / -t / -frames "
            "parameters if used)");
  EXPECT_EQ(result.output.find("Conversion OK"), std::string::npos);
  // The empty file ffmpeg left is no conversion and is taken away, so the same command can
  // be given again without --overwrite.
  EXPECT_EQ(FileNames(folder.Path()),
            (std::vector<std::string>{FolderlessName(keptLog), "silence.wav"}));
  const CommandResult again =
      RunNorvane(folder.Path(), "--source silence.wav --destination out.ts");
  EXPECT_EQ(again.status, 1) << again.output;
  EXPECT_TRUE(
      LastLine(again.output).starts_with("Conversion failed (the destination file is empty)"))
      << again.output;
}

// A file the user let the job replace is left as it was when ffmpeg fails before writing it.
TEST(CommandLineFormTest, FailureBeforeWritingLeavesTheFileToBeReplaced) {
  ScratchFolder folder;
  WriteText(folder / "out.ts", "the user's own file\n");
  const CommandResult result =
      RunNorvane(folder.Path(), "--source nothing.mp4 --destination out.ts --overwrite");
  EXPECT_EQ(result.status, 1) << result.output;
  EXPECT_EQ(ReadText(folder / "out.ts"), "the user's own file\n");
}

// Ctrl+C, or a request to end, while ffmpeg has written part of its destination and waits
// for the rest of its source (a named pipe the test holds open): the job's processes end,
// ffmpeg among them, the unfinished destination and the script go, only the log is left, and
// the program says so and ends with 130.
TEST(CommandLineFormTest, InterruptStopsTheJobWithFfmpegAndEndsWith130) {
  ScratchFolder media;
  ASSERT_TRUE(MakeTone(media / "tone.wav", 10));
  const std::string tone = ReadText(media / "tone.wav");
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    ScratchFolder folder;
    const std::string pipe = folder / "source.wav";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::optional<ChildProcess> norvane = ChildProcess::Start(
        {"/bin/sh", "-c", "exec \"$0\" --source source.wav --destination out.ts > output.txt 2>&1",
         NorvaneProgram()},
        ChildProcess::Priority::Inherited, folder.Path());
    ASSERT_TRUE(norvane);
    // A writer can open the pipe once ffmpeg has opened it to read.
    int feed = -1;
    ASSERT_TRUE(WaitFor([&] {
      feed = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      return feed >= 0;
    }));
    fcntl(feed, F_SETFL, 0);
    const sighandler_t previous = ::signal(SIGPIPE, SIG_IGN);
    // ffmpeg opens its destination once it has looked at five seconds of the source.
    const std::string part = tone.substr(0, tone.size() * 7 / 10);
    EXPECT_EQ(write(feed, part.data(), part.size()), static_cast<ssize_t>(part.size()));
    EXPECT_TRUE(WaitFor([&] { return Exists(folder / "out.ts"); }));
    kill(norvane->Pid(), signal);
    WaitUntilEnded(norvane->Pid());
    const std::optional<ProcessEnd> end = norvane->PollEnd();
    ASSERT_TRUE(end);
    EXPECT_FALSE(end->bySignal);
    EXPECT_EQ(end->code, 130);
    // Once ffmpeg is gone the pipe has no reader left.
    fcntl(feed, F_SETFL, O_NONBLOCK);
    EXPECT_TRUE(WaitFor([&] { return write(feed, "x", 1) < 0 && errno == EPIPE; }));
    ::signal(SIGPIPE, previous);
    close(feed);
    EXPECT_EQ(LastLine(ReadText(folder / "output.txt")), "Conversion stopped");
    std::vector<std::string> names = FileNames(folder.Path());
    ASSERT_EQ(names.size(), 3u) << ReadText(folder / "output.txt");
    EXPECT_TRUE(names[0].starts_with("norvane-") && names[0].ends_with(".log")) << names[0];
    EXPECT_EQ(names[1], "output.txt");
    EXPECT_EQ(names[2], "source.wav");
  }
}

// The source is never opened for writing, whatever the spelling of the destination and
// whatever the user allows: nothing runs.
TEST(CommandLineFormTest, SourceAsDestinationIsRefusedUnderEverySpelling) {
  ScratchFolder folder;
  ASSERT_TRUE(MakeClip(folder / "a.ts", 1));
  std::filesystem::create_directory(folder / "sub");
  std::filesystem::create_symlink(folder / "a.ts", folder / "link.ts");
  std::filesystem::create_hard_link(folder / "a.ts", folder / "hard.ts");
  const std::string source = ReadText(folder / "a.ts");
  const std::vector<std::string> names = FileNames(folder.Path());
  const std::string kCases[] = {
      "--source a.ts --destination a.ts",
      "--source a.ts --destination ./a.ts",
      "--source a.ts --destination sub/../a.ts",
      "--source a.ts --destination " + QuoteForShell(folder / "a.ts"),
      "--source " + QuoteForShell(folder / "a.ts") + " --destination a.ts",
      "--source a.ts --destination link.ts",
      "--source link.ts --destination a.ts",
      "--source a.ts --destination hard.ts",
      "--source a.ts --destination a.ts --overwrite",
  };
  for (const std::string& arguments : kCases) {
    SCOPED_TRACE(arguments);
    const CommandResult result = RunNorvane(folder.Path(), arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.output,
              "norvane: The destination is the source file itself; choose another "
              "destination.\n");
    EXPECT_EQ(ReadText(folder / "a.ts"), source);
    EXPECT_EQ(FileNames(folder.Path()), names);
  }
}

TEST(CommandLineFormTest, ExistingDestinationIsReplacedOnlyWithOverwrite) {
  ScratchFolder folder;
  ASSERT_TRUE(MakeClip(folder / "clip.mp4", 1));
  WriteText(folder / "out.ts", "the user's own file\n");
  const CommandResult refused = RunNorvane(folder.Path(), "--source clip.mp4 --destination out.ts");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.output,
            "norvane: The destination exists already; give --overwrite to "
            "replace it: " +
                (folder / "out.ts") + "\n");
  EXPECT_EQ(ReadText(folder / "out.ts"), "the user's own file\n");
  EXPECT_EQ(FileNames(folder.Path()), (std::vector<std::string>{"clip.mp4", "out.ts"}));
  const CommandResult replaced =
      RunNorvane(folder.Path(), "--source clip.mp4 --destination out.ts --overwrite");
  EXPECT_EQ(replaced.status, 0) << replaced.output;
  EXPECT_EQ(LastLine(replaced.output), "Conversion OK");
  EXPECT_EQ(Probe(folder / "out.ts").videoCodec, "h264");
}

TEST(CommandLineFormTest, MissingDestinationFolderIsSaidSo) {
  ScratchFolder folder;
  const CommandResult result =
      RunNorvane(folder.Path(), "--source clip.mp4 --destination missing/out.ts");
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.output, "norvane: The destination folder does not exist: missing\n");
  EXPECT_TRUE(FileNames(folder.Path()).empty());
}

TEST(CommandLineFormTest, MissingFfmpegIsAReportedFailure) {
  ScratchFolder folder;
  const CommandResult result =
      RunNorvane(folder.Path(), "--source a.mp4 --destination out.ts", folder.Path());
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.output.find("ffmpeg was not found"), std::string::npos) << result.output;
}

TEST(CommandLineFormTest, WrongOptionsAreRefusedBeforeAnyJob) {
  const char* const kCases[] = {
      "--destination out.ts",
      "--source a.mp4",
      "--source a.mp4 --destination out.mp4",
      "--source a.mp4 --destination out.ts --bitrate 3000",
      "--source '' --destination out.ts",
      "--frobnicate",
  };
  ScratchFolder folder;
  for (const char* arguments : kCases) {
    SCOPED_TRACE(arguments);
    EXPECT_EQ(RunNorvane(folder.Path(), arguments).status, 2);
    EXPECT_TRUE(FileNames(folder.Path()).empty());
  }
}

}  // namespace
