/*
 * Tests that ChildProcess::Start launches a program with the given argument list, working folder,
 * extra environment variables and priority, that PollEnd reports how the child ended, and that
 * WaitAtMostUntilEnd returns either when the process ends or when its time runs out. Most tests
 * run short /bin/sh scripts that report what they saw, either in a file inside a ScratchFolder or
 * through their exit status. The test waits on the pid with WaitUntilEnded before it reads that
 * report. GatedChild gives a child that stays running until Release, so a test can look at a live
 * process and then end it with a chosen code.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>

#include <gtest/gtest.h>

#include "ChildControl.h"
#include "ScratchFolder.h"
#include "converter/ScriptEndWait.h"
#include "platform/ProcessStart.h"

namespace {

// Waits for the pid to end before polling, because PollEnd only reports an end that has already
// happened. If no end is reported, the failed expectation is recorded and {true, -1} is returned,
// so callers can still compare the values.
ProcessEnd RunToEnd(const std::string& script, ChildProcess::Priority priority) {
  std::optional<ChildProcess> child = ChildProcess::Start({"/bin/sh", "-c", script}, priority);
  EXPECT_TRUE(child.has_value());
  WaitUntilEnded(child->Pid());
  const std::optional<ProcessEnd> end = child->PollEnd();
  EXPECT_TRUE(end.has_value());
  return end.value_or(ProcessEnd{true, -1});
}

TEST(ProcessStartTest, EndIsReportedOnceTheChildHasEnded) {
  struct Case {
    const char* script;
    bool bySignal;
    int code;
  };
  // "kill -TERM $$" makes the shell signal itself, so the end is reported as a signal, with
  // SIGTERM as its code, and not as an exit status.
  const Case kCases[] = {
      {"exit 0", false, 0},
      {"exit 3", false, 3},
      {"kill -TERM $$", true, SIGTERM},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.script);
    const ProcessEnd end = RunToEnd(c.script, ChildProcess::Priority::Inherited);
    EXPECT_EQ(end.bySignal, c.bySignal);
    EXPECT_EQ(end.code, c.code);
  }
}

TEST(ProcessStartTest, ChildRunsInTheFolderGivenElseInOurs) {
  ScratchFolder folder;
  // The script writes to the relative name "where", so the file lands in the scratch folder only
  // if the child really starts there.
  std::optional<ChildProcess> inFolder = ChildProcess::Start(
      {"/bin/sh", "-c", "pwd > where"}, ChildProcess::Priority::Inherited, folder.Path());
  ASSERT_TRUE(inFolder.has_value());
  WaitUntilEnded(inFolder->Pid());
  EXPECT_EQ(ReadText(folder / "where"), folder.Path() + "\n");

  // With sh -c, the first argument after the script becomes $0, so here the output path is
  // absolute while the child's own pwd must match ours.
  std::optional<ChildProcess> inOurs = ChildProcess::Start(
      {"/bin/sh", "-c", "pwd > \"$0\"", folder / "ours"}, ChildProcess::Priority::Inherited);
  ASSERT_TRUE(inOurs.has_value());
  WaitUntilEnded(inOurs->Pid());
  EXPECT_EQ(ReadText(folder / "ours"), std::filesystem::current_path().string() + "\n");
}

TEST(ProcessStartTest, RunningChildHasNoEndYetAndItsOwnSession) {
  ScratchFolder folder;
  GatedChild gate(folder.Path());
  ChildProcess child = gate.Start();
  EXPECT_FALSE(child.PollEnd().has_value());
  // A child whose session id equals its own pid leads a session of its own, apart from ours.
  EXPECT_EQ(getsid(child.Pid()), child.Pid());
  EXPECT_NE(getsid(child.Pid()), getsid(0));
  gate.Release(child.Pid(), 5);
  ASSERT_TRUE(child.PollEnd().has_value());
  EXPECT_EQ(child.PollEnd()->code, 5);
}

TEST(ProcessStartTest, ChildReadsNothingAndInheritsNoExtraDescriptor) {
  const int inherited = open("/dev/zero", O_RDONLY);
  ASSERT_GE(inherited, 0);
  // Exits 1 if stdin is not /dev/null, and 2 if the descriptor opened above without close-on-exec
  // is still open in the child, so exit 0 means both rules hold.
  const std::string script =
      "[ \"$(readlink /proc/self/fd/0)\" = /dev/null ] || exit 1; "
      "[ -e /proc/$$/fd/" +
      std::to_string(inherited) +
      " ] && exit 2; "
      "exit 0";
  EXPECT_EQ(RunToEnd(script, ChildProcess::Priority::Inherited).code, 0);
  close(inherited);
}

// The environment the child was started with, as it came, not as sh keeps it.
TEST(ProcessStartTest, AddedVariablesReachTheChildInPlaceOfOurs) {
  ScratchFolder folder;
  ASSERT_EQ(setenv("NORVANE_TEST_REPLACED", "ours", 1), 0);
  // This name shares a prefix with NORVANE_TEST_REPLACED, so it must survive the replacement
  // untouched.
  ASSERT_EQ(setenv("NORVANE_TEST_REPLACEDX", "kept too", 1), 0);
  ASSERT_EQ(setenv("NORVANE_TEST_KEPT", "kept", 1), 0);
  // The replacing value must arrive byte for byte, with no $HOME expansion. An added variable with
  // an empty value must still appear as "NORVANE_TEST_NEW=".
  std::optional<ChildProcess> child = ChildProcess::Start(
      {"/bin/sh", "-c", "tr '\\0' '\\n' < /proc/$$/environ | grep ^NORVANE_TEST_ | sort > seen"},
      ChildProcess::Priority::Inherited, folder.Path(),
      {{"NORVANE_TEST_REPLACED", "th\xC3\xA9irs 100% $HOME"}, {"NORVANE_TEST_NEW", ""}});
  ASSERT_TRUE(child.has_value());
  WaitUntilEnded(child->Pid());
  EXPECT_EQ(ReadText(folder / "seen"),
            "NORVANE_TEST_KEPT=kept\n"
            "NORVANE_TEST_NEW=\n"
            "NORVANE_TEST_REPLACED=th\xC3\xA9irs 100% $HOME\n"
            "NORVANE_TEST_REPLACEDX=kept too\n");
  // Our own environment is left as it was.
  EXPECT_STREQ(getenv("NORVANE_TEST_REPLACED"), "ours");
  EXPECT_EQ(getenv("NORVANE_TEST_NEW"), nullptr);
  unsetenv("NORVANE_TEST_REPLACED");
  unsetenv("NORVANE_TEST_REPLACEDX");
  unsetenv("NORVANE_TEST_KEPT");
}

TEST(ProcessStartTest, MissingProgramIsNotStarted) {
  // Both a program that cannot be run and an empty argument list must give no ChildProcess.
  EXPECT_FALSE(ChildProcess::Start({"/no/such/program"}, ChildProcess::Priority::Inherited));
  EXPECT_FALSE(ChildProcess::Start({}, ChildProcess::Priority::Inherited));
}

// The child's nice value as its exit status, offset to stay positive.
int ChildNice(ChildProcess::Priority priority) {
  // Field 19 of /proc/self/stat is the nice value, which lies in -20..19. Adding 40 fits it into
  // an exit status: nice 0 gives exit 40, which maps back to 0.
  return RunToEnd("exit $(( $(cut -d' ' -f19 /proc/self/stat) + 40 ))", priority).code - 40;
}

TEST(ProcessStartTest, RaisedChildRunsAboveUsWherePermitted) {
  const int ours = getpriority(PRIO_PROCESS, 0);
  // Tries to lower our own nice value by 5 to learn whether raising priority is allowed here, then
  // restores it at once. The Raised expectation depends on the result.
  const bool permitted = setpriority(PRIO_PROCESS, 0, ours - 5) == 0;
  setpriority(PRIO_PROCESS, 0, ours);
  EXPECT_EQ(ChildNice(ChildProcess::Priority::Inherited), ours);
  EXPECT_EQ(ChildNice(ChildProcess::Priority::Raised), permitted ? ours - 5 : ours);
  // Starting a Raised child must not change our own priority.
  EXPECT_EQ(getpriority(PRIO_PROCESS, 0), ours);
}

// The command-line form's wait for a timer ends with the job's script. The waits below are
// two minutes long; a guard of half that tells a wait that ended with the process from one
// that ran its whole time.
TEST(ScriptEndWaitTest, WaitEndsWhenTheProcessEndsNotAtItsTime) {
  constexpr int kLongWaitMs = 120000;
  constexpr auto kGuard = std::chrono::seconds(60);
  // A child that has already ended: the wait must return at once, not after its two minutes.
  ChildProcess ended = EndedChild(0);
  EXPECT_EQ(
      std::async(std::launch::async, WaitAtMostUntilEnd, ended.Pid(), kLongWaitMs).wait_for(kGuard),
      std::future_status::ready);

  ScratchFolder folder;
  GatedChild gate(folder.Path());
  ChildProcess running = gate.Start();
  // The wait is already running on another thread when the child is released, so it must notice
  // the end while it waits.
  std::future<void> wait =
      std::async(std::launch::async, WaitAtMostUntilEnd, running.Pid(), kLongWaitMs);
  gate.Release(running.Pid(), 0);
  EXPECT_EQ(wait.wait_for(kGuard), std::future_status::ready);
}

TEST(ScriptEndWaitTest, WaitForARunningProcessEndsAtItsTime) {
  ScratchFolder folder;
  GatedChild gate(folder.Path());
  ChildProcess running = gate.Start();
  // After the 20 ms wait runs out, the child still has no end, so the wait returned on time rather
  // than waiting for the child.
  WaitAtMostUntilEnd(running.Pid(), 20);
  EXPECT_FALSE(running.PollEnd());
  gate.Release(running.Pid(), 0);
}

}  // namespace
