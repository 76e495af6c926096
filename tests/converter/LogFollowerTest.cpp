#include <filesystem>

#include <gtest/gtest.h>

#include "ChildControl.h"
#include "RecordingJobHost.h"
#include "ScratchFolder.h"
#include "converter/LogFollower.h"

namespace {

constexpr const char* kDurationLine = "  Duration: 00:01:23.45, start: 0.000000, bitrate: 1 kb/s\n";

// The test writes ffmpeg's log itself, step by step, and ticks the follower's timers by id.
// The script is a real child process that runs until the test ends it.
class LogFollowerTest : public testing::Test {
 protected:
  ~LogFollowerTest() override {
    if (m_scriptRunning) {
      EndScript(0);
    }
  }
  // Begins a job whose script runs until EndScript.
  void Begin() {
    BeginWith(m_gate.Start());
    m_scriptRunning = true;
  }
  // By default the destination was not there before the job.
  void BeginWith(ChildProcess script, PriorDestination destinationBefore = {}) {
    WriteText(m_scriptPath, "script\n");
    m_follower.Begin(StartedJob{JobPaths{m_folder.Path(), m_destination, m_scriptPath, m_logPath},
                                ScriptTree(std::move(script)), destinationBefore});
  }
  // Begins with a log holding text, opened and read once.
  void BeginAndRead(const std::string& text) {
    Begin();
    WriteText(m_logPath, text);
    m_follower.OnTimer(kLogOpenTimer);
    m_follower.OnTimer(kLogReadTimer);
  }
  // Lets the script exit with status, having written the destination as ffmpeg does when it
  // ends well; returns once it has ended.
  void EndScript(int status) {
    if (status == 0) {
      WriteText(m_destination, "G@");
    }
    m_gate.Release(m_follower.ScriptPid(), status);
    m_scriptRunning = false;
  }
  void Append(const std::string& text) { WriteText(m_logPath, text, true); }
  void SilentTicks(int count) {
    for (int i = 0; i < count; ++i) {
      m_follower.OnTimer(kLogReadTimer);
    }
  }
  std::pair<int, int> LastTimer() const { return m_host.armedTimers.back(); }
  // All of ffmpeg's text the host was given, in order.
  std::string LogTextShown() const {
    std::string shown;
    for (const std::string& call : m_host.calls) {
      if (call.starts_with("log ")) {
        shown += call.substr(4);
      }
    }
    return shown;
  }

  ScratchFolder m_folder;
  const std::string m_logPath = m_folder / "job.log";
  const std::string m_scriptPath = m_folder / "job.sh";
  const std::string m_destination = m_folder / "out.ts";
  GatedChild m_gate{m_folder.Path()};
  bool m_scriptRunning = false;
  RecordingJobHost m_host;
  LogFollower m_follower{m_host};
};

TEST_F(LogFollowerTest, OpenIsFirstTried200MsAfterTheStartThenReadAfter1Ms) {
  Begin();
  EXPECT_EQ(LastTimer(), std::make_pair(kLogOpenTimer, 200));
  WriteText(m_logPath, "");
  m_follower.OnTimer(kLogOpenTimer);
  EXPECT_EQ(LastTimer(), std::make_pair(kLogReadTimer, 1));
}

TEST_F(LogFollowerTest, LineWithDurationAndTimeSetsRangeThenPosition) {
  BeginAndRead("Duration: 00:01:23.45, start: 0 time=00:00:10.00 bitrate=1\n");
  const std::vector<std::string> expected = {
      "log Duration: 00:01:23.45, start: 0 time=00:00:10.00 bitrate=1\n",
      "status 00:00:00.00 / 00:01:23.45",
      "range 83",
      "status 00:00:10.00 / 00:01:23.45",
      "position 10",
      "timer 2 250",
  };
  EXPECT_EQ(std::vector<std::string>(m_host.calls.end() - 6, m_host.calls.end()), expected);
}

// ffmpeg's updates written between two reads arrive as one line.
TEST_F(LogFollowerTest, TheLastTimeOfALineCounts) {
  BeginAndRead(std::string(kDurationLine) +
               "frame=    1 time=00:00:00.19 bitrate=0.0\rframe=   10 time=00:00:01.03 "
               "bitrate=2878.6\r");
  EXPECT_EQ(m_host.statusLine, "00:00:01.03 / 00:01:23.45");
  EXPECT_EQ(m_host.progressPosition, 1);
  Append("frame=   20 time=00:00:02.50 bitrate=1\r");
  m_follower.OnTimer(kLogReadTimer);
  EXPECT_EQ(m_host.statusLine, "00:00:02.50 / 00:01:23.45");
  EXPECT_EQ(m_host.progressPosition, 2);
}

TEST_F(LogFollowerTest, ViewShowsTheLogAsWritten) {
  BeginAndRead("banner\n" + std::string(kDurationLine) + "frame= 1 time=00:00:01.00\r");
  EXPECT_EQ(m_host.view, "banner\n" + std::string(kDurationLine) + "frame= 1 time=00:00:01.00\r");
}

TEST_F(LogFollowerTest, LineWrittenInPiecesIsReadWhole) {
  BeginAndRead("  Duration: 00:0");
  EXPECT_EQ(m_host.statusLine, "");
  Append("1:23.45, start: 0.000000\n");
  m_follower.OnTimer(kLogReadTimer);
  EXPECT_EQ(m_host.statusLine, "00:00:00.00 / 00:01:23.45");
  EXPECT_EQ(m_host.progressRange, 83);
}

TEST_F(LogFollowerTest, StatusLineShowsAClockTextCutBetweenCharacters) {
  // A metadata title that follows "time=" with Japanese text: eleven characters, 33 bytes.
  BeginAndRead(std::string(kDurationLine) +
               "    title           : time="
               "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE5\x8B\x95\xE7\x94\xBB"
               "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB\xE5\x90\x8D\xE3\x81\xA7\n");
  EXPECT_EQ(m_host.statusLine,
            "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE5\x8B\x95\xE7\x94\xBB"
            "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB\xE5\x90\x8D"
            " / 00:01:23.45");
}

// ffmpeg writes "N/A" for a source whose length it cannot tell (a stream read from a pipe):
// the status line then shows the time alone, and the bar is filled when the job ends well.
TEST_F(LogFollowerTest, SourceWithoutADurationShowsTheTimeAloneAndEndsFilled) {
  BeginAndRead("  Duration: N/A, bitrate: N/A\nframe= 5 time=00:00:04.20 bitrate=1\r");
  EXPECT_EQ(m_host.statusLine, "00:00:04.20");
  EndScript(0);
  m_follower.OnTimer(kLogReadTimer);
  EXPECT_EQ(m_host.statusLine, "00:00:04.20");
  EXPECT_EQ(m_host.view, "Conversion OK\n");
  EXPECT_EQ(m_host.calls[m_host.calls.size() - 3], "filled");
}

TEST_F(LogFollowerTest, LogOpeningOnTheFourthAttemptIsFollowed) {
  Begin();
  for (int attempt = 1; attempt <= 3; ++attempt) {
    m_follower.OnTimer(kLogOpenTimer);
    EXPECT_EQ(LastTimer(), std::make_pair(kLogOpenTimer, 1)) << attempt;
  }
  WriteText(m_logPath, kDurationLine);
  m_follower.OnTimer(kLogOpenTimer);
  EXPECT_EQ(LastTimer(), std::make_pair(kLogReadTimer, 1));
  m_follower.OnTimer(kLogReadTimer);
  EXPECT_EQ(m_host.progressRange, 83);
  EXPECT_TRUE(m_follower.IsFollowing());
}

TEST_F(LogFollowerTest, EleventhFailedOpenGivesUpAndReturnsToIdle) {
  BeginWith(EndedChild(0));
  for (int attempt = 1; attempt <= 10; ++attempt) {
    m_follower.OnTimer(kLogOpenTimer);
  }
  EXPECT_EQ(LastTimer(), std::make_pair(kLogOpenTimer, 1));
  EXPECT_EQ(m_host.view, "");
  m_follower.OnTimer(kLogOpenTimer);
  EXPECT_EQ(m_host.view, "\n\nError during conversion\r\nCan not open log file !\n");
  EXPECT_EQ(LastTimer(), std::make_pair(kFormCheckTimer, 250));
  EXPECT_EQ(m_follower.LastOutcome(), LogFollower::Outcome::Failed);
  EXPECT_TRUE(Exists(m_scriptPath));
}

TEST_F(LogFollowerTest, SilentButRunningScriptDoesNotEndTheJob) {
  BeginAndRead(kDurationLine);
  SilentTicks(40);
  EXPECT_TRUE(m_follower.IsFollowing());
  EXPECT_EQ(LastTimer(), std::make_pair(kLogReadTimer, 250));
  EXPECT_EQ(m_host.view, kDurationLine);
  Append("frame= 5 time=00:00:05.00\n");
  m_follower.OnTimer(kLogReadTimer);
  EXPECT_EQ(m_host.statusLine, "00:00:05.00 / 00:01:23.45");
  SilentTicks(40);
  EXPECT_TRUE(m_follower.IsFollowing());
  EndScript(0);
  m_follower.OnTimer(kLogReadTimer);
  EXPECT_EQ(m_host.view, "Conversion OK\n");
}

// ffmpeg's last words (the final progress update, its summary, a line it had not finished)
// arrive just before it ends; the next read tick shows them all and ends the job, whatever
// its outcome, with no wait for the log to stay silent.
TEST_F(LogFollowerTest, ScriptsEndEndsTheJobOnTheNextTickWithEveryLineShown) {
  const std::string kLastWords =
      "frame= 83 time=00:01:23.40 bitrate=1\r\n"
      "video:1kB audio:1kB\nExiting normally, received sig";
  struct Case {
    int status;
    LogFollower::Outcome outcome;
    const char* endOfView;
  };
  const Case kCases[] = {
      {0, LogFollower::Outcome::Succeeded, "Conversion OK\n"},
      {1, LogFollower::Outcome::Failed, "Exiting normally, received sigConversion failed"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.status);
    m_host = RecordingJobHost();
    BeginAndRead(kDurationLine);
    Append("frame= 10 time=00:00:01.00 bitrate=1\r");
    m_follower.OnTimer(kLogReadTimer);
    Append(kLastWords);
    EndScript(c.status);
    m_follower.OnTimer(kLogReadTimer);
    EXPECT_FALSE(m_follower.IsFollowing());
    EXPECT_EQ(m_follower.LastOutcome(), c.outcome);
    EXPECT_EQ(LogTextShown(),
              kDurationLine + std::string("frame= 10 time=00:00:01.00 bitrate=1\r") + kLastWords);
    EXPECT_NE(m_host.view.find(c.endOfView), std::string::npos) << m_host.view;
    EXPECT_EQ(m_host.statusLine, "00:01:23.40 / 00:01:23.45");
    EXPECT_EQ(m_host.progressPosition, 83);
    EXPECT_EQ(LastTimer(), std::make_pair(kFormCheckTimer, 250));
  }
}

TEST_F(LogFollowerTest, SuccessLeavesOnlyConversionOkAndNoFiles) {
  BeginAndRead(std::string(kDurationLine) + "frame= 5 time=00:00:42.00\n");
  EndScript(0);
  m_follower.OnTimer(kLogReadTimer);
  EXPECT_EQ(m_host.view, "Conversion OK\n");
  EXPECT_FALSE(Exists(m_logPath));
  EXPECT_FALSE(Exists(m_scriptPath));
  EXPECT_EQ(m_follower.LastOutcome(), LogFollower::Outcome::Succeeded);
  EXPECT_EQ(LastTimer(), std::make_pair(kFormCheckTimer, 250));
  // The status line stays at the last time= value; the bar is filled, as the job is done.
  EXPECT_EQ(m_host.statusLine, "00:00:42.00 / 00:01:23.45");
  EXPECT_EQ(m_host.calls[m_host.calls.size() - 3], "filled");
  EXPECT_EQ(m_host.progressPosition, 83);
}

TEST_F(LogFollowerTest, FailedFfmpegKeepsViewAndLogAndSaysSo) {
  struct Case {
    const char* script;
    const char* reason;
  };
  const Case kCases[] = {
      {"exit 1", "ffmpeg exit status 1"},
      {"exit 127", "ffmpeg exit status 127"},
      {"kill -KILL $$", "ffmpeg stopped by signal 9"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.script);
    RecordingJobHost host;
    LogFollower follower(host);
    std::optional<ChildProcess> script =
        ChildProcess::Start({"/bin/sh", "-c", c.script}, ChildProcess::Priority::Inherited);
    ASSERT_TRUE(script);
    WaitUntilEnded(script->Pid());
    WriteText(m_scriptPath, "script\n");
    WriteText(m_logPath, "x.avi: No such file or directory\nunfinished");
    follower.Begin(StartedJob{JobPaths{m_folder.Path(), "", m_scriptPath, m_logPath},
                              ScriptTree(std::move(*script)), PriorDestination{}});
    follower.OnTimer(kLogOpenTimer);
    follower.OnTimer(kLogReadTimer);
    EXPECT_EQ(host.view, "x.avi: No such file or directory\nunfinished" +
                             std::string("Conversion failed (") + c.reason +
                             "); the log is kept in " + m_logPath + "\n");
    EXPECT_TRUE(Exists(m_logPath));
    EXPECT_FALSE(Exists(m_scriptPath));
    EXPECT_EQ(follower.LastOutcome(), LogFollower::Outcome::Failed);
  }
}

// A new job shows nothing of the last one: neither its time on the bar nor its duration,
// which belongs to another file.
TEST_F(LogFollowerTest, SecondJobStartsFromAnEmptyStatusLineAndBar) {
  BeginAndRead("  Duration: 00:00:05.00, start: 0\nframe= 5 time=00:00:04.00\n");
  EndScript(0);
  m_follower.OnTimer(kLogReadTimer);
  ASSERT_FALSE(m_follower.IsFollowing());
  // Filled, as the job ended well.
  ASSERT_EQ(m_host.progressPosition, 5);
  Begin();
  EXPECT_EQ(m_host.statusLine, "");
  EXPECT_EQ(m_host.progressPosition, 0);
  WriteText(m_logPath, "");
  m_follower.OnTimer(kLogOpenTimer);
  Append("frame= 2 time=00:00:02.00\r");
  m_follower.OnTimer(kLogReadTimer);
  EXPECT_EQ(m_host.statusLine, "00:00:02.00");
  EXPECT_EQ(m_host.progressPosition, 2);
}

// ffmpeg can end with status 0 having encoded nothing, or find its destination taken away;
// only a destination that holds something is a conversion.
TEST_F(LogFollowerTest, StatusZeroIsASuccessOnlyWithADestinationThatHoldsSomething) {
  struct Case {
    const char* why;
    std::optional<std::string> destination;
    LogFollower::Outcome outcome;
    const char* lastMessage;
  };
  const Case kCases[] = {
      {"destination missing", std::nullopt, LogFollower::Outcome::Failed,
       "Conversion failed (the destination file is missing); the log is kept in "},
      {"destination empty", "", LogFollower::Outcome::Failed,
       "Conversion failed (the destination file is empty); the log is kept in "},
      {"destination of one byte", "G", LogFollower::Outcome::Succeeded, "Conversion OK"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    m_host = RecordingJobHost();
    std::filesystem::remove(m_destination);
    if (c.destination) {
      WriteText(m_destination, *c.destination);
    }
    BeginWith(EndedChild(0));
    WriteText(m_logPath, kDurationLine);
    m_follower.OnTimer(kLogOpenTimer);
    m_follower.OnTimer(kLogReadTimer);
    EXPECT_EQ(m_follower.LastOutcome(), c.outcome);
    const bool failed = c.outcome == LogFollower::Outcome::Failed;
    EXPECT_EQ(m_host.calls.back(), "timer 0 250");
    EXPECT_TRUE(m_host.view.ends_with(c.lastMessage + (failed ? m_logPath : "") + "\n"))
        << m_host.view;
    EXPECT_EQ(Exists(m_logPath), failed);
    EXPECT_FALSE(Exists(m_scriptPath));
    // What the failed job wrote is no conversion; it is taken away.
    EXPECT_EQ(Exists(m_destination), !failed);
  }
}

// The user may let a job replace a file; a job that fails before ffmpeg has written it leaves
// it as it was.
TEST_F(LogFollowerTest, FailureTakesAwayOnlyWhatTheJobWroteAtTheDestination) {
  struct Case {
    const char* why;
    std::optional<std::string> before;
    std::optional<std::string> writtenByTheJob;
    std::optional<std::string> left;
  };
  const Case kCases[] = {
      {"written where nothing was", std::nullopt, "partial", std::nullopt},
      {"nothing written where nothing was", std::nullopt, std::nullopt, std::nullopt},
      {"the user's file rewritten", "the user's own file", "partial", std::nullopt},
      {"the user's file untouched", "the user's own file", std::nullopt, "the user's own file"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    m_host = RecordingJobHost();
    std::filesystem::remove(m_destination);
    if (c.before) {
      WriteText(m_destination, *c.before);
    }
    const PriorDestination before = LookAtDestination(m_destination);
    EXPECT_EQ(before.existed, c.before.has_value());
    if (c.writtenByTheJob) {
      WriteText(m_destination, *c.writtenByTheJob);
    }
    BeginWith(EndedChild(1), before);
    WriteText(m_logPath, "x.avi: Invalid data found when processing input\n");
    m_follower.OnTimer(kLogOpenTimer);
    m_follower.OnTimer(kLogReadTimer);
    ASSERT_EQ(m_follower.LastOutcome(), LogFollower::Outcome::Failed);
    EXPECT_EQ(Exists(m_destination), c.left.has_value());
    if (c.left) {
      EXPECT_EQ(ReadText(m_destination), *c.left);
    }
  }
}

// A script with a child of its own, as sh has ffmpeg: the stop ends both, takes away the
// script and the unfinished destination, and keeps the log for the user to read.
TEST_F(LogFollowerTest, StopEndsTheScriptWithItsChildAndKeepsOnlyTheLog) {
  const std::string childPidFile = m_folder / "child.pid";
  std::optional<ChildProcess> script =
      ChildProcess::Start({"/bin/sh", "-c", "sleep 600 & echo $! > '" + childPidFile + "'; wait"},
                          ChildProcess::Priority::Inherited);
  ASSERT_TRUE(script);
  const pid_t scriptPid = script->Pid();
  BeginWith(std::move(*script));
  WriteText(m_logPath, kDurationLine);
  m_follower.OnTimer(kLogOpenTimer);
  m_follower.OnTimer(kLogReadTimer);
  WriteText(m_destination, "partial");
  ASSERT_TRUE(WaitFor([&] { return ReadText(childPidFile).ends_with("\n"); }));
  const pid_t child = std::stoi(ReadText(childPidFile));

  EXPECT_TRUE(m_follower.Stop());
  EXPECT_TRUE(IsGone(scriptPid));
  EXPECT_TRUE(WaitFor([&] { return IsGone(child); }));
  EXPECT_FALSE(m_follower.IsFollowing());
  EXPECT_EQ(m_follower.LastOutcome(), LogFollower::Outcome::Stopped);
  EXPECT_EQ(m_host.view, kDurationLine + std::string("Conversion stopped\n"));
  EXPECT_EQ(LastTimer(), std::make_pair(kFormCheckTimer, 250));
  EXPECT_EQ(ReadText(m_logPath), kDurationLine);
  EXPECT_FALSE(Exists(m_scriptPath));
  EXPECT_FALSE(Exists(m_destination));
  // Nothing is left to stop; the ticks still armed find no job.
  m_host = RecordingJobHost();
  EXPECT_FALSE(m_follower.Stop());
  m_follower.OnTimer(kLogReadTimer);
  EXPECT_TRUE(m_host.calls.empty());
}

TEST_F(LogFollowerTest, TicksWithoutAJobDoNothing) {
  m_follower.OnTimer(kLogOpenTimer);
  m_follower.OnTimer(kLogReadTimer);
  EXPECT_TRUE(m_host.calls.empty());
}

}  // namespace
