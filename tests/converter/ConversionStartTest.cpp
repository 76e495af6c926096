/*
 * Checks how a conversion job is started: FindFfmpeg looks for an executable ffmpeg first in a
 * start folder and then along a colon-separated PATH, and StartConversion writes a shell script
 * and a log beside the destination, runs the script and hands back a StartedJob. The fixture gives
 * each test a scratch folder with start, in and out subfolders, and a RecordingJobHost that
 * records the calls made to it. Jobs run the real ffmpeg on sources that do not exist, so each
 * script ends at once with ffmpeg's error in the log. The helper waits for that end before any
 * file is read.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "ChildControl.h"
#include "RecordingJobHost.h"
#include "ScratchFolder.h"
#include "converter/ConversionStart.h"
#include "converter/FfmpegLookup.h"
#include "converter/JobFiles.h"

namespace {

// The start folder in these jobs holds no ffmpeg and the PATH is /usr/bin, so the scripts name
// this path.
constexpr const char* kSystemFfmpeg = "/usr/bin/ffmpeg";

// The name of this process's job file number n.
std::string OurJobFile(unsigned n, const char* extension) {
  // The names carry this process's id, so they match the names StartConversion chooses in the same
  // process.
  return JobFileName(static_cast<long>(getpid()), n, extension);
}

// Writes a shell script that exits at once; only mode 0755 makes it executable, so the lookup can
// be shown to pass over a file with mode 0644.
void MakeExecutable(const std::string& path, bool executable) {
  WriteText(path, "#!/bin/sh\nexit 0\n");
  chmod(path.c_str(), executable ? 0755 : 0644);
}

TEST(FfmpegLookupTest, StartFolderFirstThenThePath) {
  ScratchFolder folder;
  const std::string start = folder / "start";
  const std::string first = folder / "first";
  const std::string second = folder / "second";
  for (const std::string& dir : {start, first, second}) {
    std::filesystem::create_directory(dir);
  }
  MakeExecutable(second + "/ffmpeg", true);
  // Each step adds a better candidate: second alone is found, a non-executable file in first is
  // skipped, an executable one in first wins over second, and the start folder wins over both only
  // once its file is executable.
  EXPECT_EQ(FindFfmpeg(start, first + ":" + second), second + "/ffmpeg");
  MakeExecutable(first + "/ffmpeg", false);
  EXPECT_EQ(FindFfmpeg(start, first + ":" + second), second + "/ffmpeg");
  MakeExecutable(first + "/ffmpeg", true);
  EXPECT_EQ(FindFfmpeg(start, first + ":" + second), first + "/ffmpeg");
  MakeExecutable(start + "/ffmpeg", false);
  EXPECT_EQ(FindFfmpeg(start, first + ":" + second), first + "/ffmpeg");
  MakeExecutable(start + "/ffmpeg", true);
  EXPECT_EQ(FindFfmpeg(start, first + ":" + second), start + "/ffmpeg");
  std::filesystem::create_directory(folder / "nothing");
  // With no executable in either place the result is an empty string.
  EXPECT_EQ(FindFfmpeg(folder / "nothing", folder / "nothing"), "");
}

// Starts real jobs whose source does not exist, so the real ffmpeg ends at once.
class ConversionStartTest : public testing::Test {
 protected:
  std::optional<StartedJob> Start(const std::string& source, const std::string& destination,
                                  int bitRate = 2500) {
    // The last two fields are the start folder and the PATH, which here is only /usr/bin, so the
    // real ffmpeg is used.
    std::optional<StartedJob> job = StartConversion(
        JobRequest{source, destination, bitRate, m_folder / "start", "/usr/bin"}, m_host);
    if (job) {
      // Waiting for the script to end means the log holds all that ffmpeg wrote and PollEnd has a
      // status to report.
      WaitUntilEnded(job->script.Pid());
    }
    return job;
  }

  void SetUp() override {
    for (const char* dir : {"start", "in", "out"}) {
      std::filesystem::create_directory(m_folder / dir);
    }
  }

  ScratchFolder m_folder;
  RecordingJobHost m_host;
};

TEST_F(ConversionStartTest, ScriptInTheDestinationFolderRunsFfmpegIntoTheLog) {
  std::optional<StartedJob> job = Start(m_folder / "in/x.avi", m_folder / "out/a.ts", 4000);
  ASSERT_TRUE(job);
  EXPECT_EQ(job->paths.scriptPath, m_folder / ("out/" + OurJobFile(0, ".sh")));
  EXPECT_EQ(job->paths.logPath, m_folder / ("out/" + OurJobFile(0, ".log")));
  // Every path is wrapped in single quotes and ffmpeg's standard error goes to the log; the rate
  // of 4000 appears as bitrate, vbv-maxrate and muxrate 4000K.
  EXPECT_EQ(ReadText(job->paths.scriptPath),
            "'" + std::string(kSystemFfmpeg) + "' -i '" + (m_folder / "in/x.avi") +
                "' -x264opts bitrate=4000:vbv-maxrate=4000:vbv-bufsize=166 -vcodec libx264 "
                "-acodec mp2 -f mpegts -muxrate 4000K -y '" +
                (m_folder / "out/a.ts") + "' 2> '" + job->paths.logPath + "'\nexit\n");
  // ffmpeg ran and reported the missing source into the log, with its own exit status.
  EXPECT_NE(ReadText(job->paths.logPath).find("No such file or directory"), std::string::npos);
  // The script ends with a bare exit, so its status is ffmpeg's.
  EXPECT_EQ(job->script.PollEnd()->code, 1);
  // A start that succeeds makes no call on the host.
  EXPECT_TRUE(m_host.calls.empty());
}

TEST_F(ConversionStartTest, BareDestinationGoesBesideTheSource) {
  // A destination with no folder part is placed in the source's folder, and the job's script and
  // log go there too.
  const std::optional<StartedJob> job = Start(m_folder / "in/x.avi", "a.ts");
  ASSERT_TRUE(job);
  EXPECT_EQ(job->paths.destination, m_folder / "in/a.ts");
  EXPECT_EQ(FolderPart(job->paths.scriptPath), m_folder / "in");
  EXPECT_EQ(FolderPart(job->paths.logPath), m_folder / "in");
  EXPECT_NE(ReadText(job->paths.scriptPath).find(" -y '" + (m_folder / "in/a.ts") + "'"),
            std::string::npos);
}

// The destination's folder already holds files of the user's or of earlier jobs; the job
// creates files of its own beside them and changes none.
TEST_F(ConversionStartTest, JobFilesNeverReplaceAFileAlreadyThere) {
  struct Case {
    const char* why;
    std::vector<std::string> existing;
    // A number is used only when both its .sh and .log names are free. With 0.log and 1.sh
    // present, 0 and 1 are passed over and the job gets 2.
    unsigned jobNumber;
  };
  const Case kCases[] = {
      {"an installer's own files", {"log.txt", "norvaneCmd.sh"}, 0},
      {"an earlier job's log", {OurJobFile(0, ".log")}, 1},
      {"an earlier job's script", {OurJobFile(0, ".sh")}, 1},
      {"two earlier jobs", {OurJobFile(0, ".log"), OurJobFile(1, ".sh")}, 2},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    // Each case gets a fresh folder, so no case sees another case's files.
    ScratchFolder out;
    for (const std::string& name : c.existing) {
      WriteText(out / name, "kept " + name + "\n");
    }
    const std::optional<StartedJob> job = Start(m_folder / "in/x.avi", out / "a.ts");
    ASSERT_TRUE(job);
    EXPECT_EQ(job->paths.scriptPath, out / OurJobFile(c.jobNumber, ".sh"));
    EXPECT_EQ(job->paths.logPath, out / OurJobFile(c.jobNumber, ".log"));
    EXPECT_NE(ReadText(job->paths.logPath).find("No such file or directory"), std::string::npos);
    for (const std::string& name : c.existing) {
      EXPECT_EQ(ReadText(out / name), "kept " + name + "\n") << name;
    }
    // Only the job's two files were added; a name tried and given up left nothing behind.
    EXPECT_EQ(FileNames(out.Path()).size(), c.existing.size() + 2);
  }
}

TEST_F(ConversionStartTest, JobsInTheSameFolderKeepFilesOfTheirOwn) {
  const std::optional<StartedJob> first = Start(m_folder / "in/x.avi", m_folder / "out/a.ts");
  const std::optional<StartedJob> second = Start(m_folder / "in/yy.avi", m_folder / "out/b.ts");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->paths.logPath, second->paths.logPath);
  EXPECT_NE(first->paths.scriptPath, second->paths.scriptPath);
  EXPECT_NE(ReadText(first->paths.logPath).find("x.avi: No such file"), std::string::npos);
  EXPECT_NE(ReadText(second->paths.logPath).find("yy.avi: No such file"), std::string::npos);
  EXPECT_NE(ReadText(first->paths.scriptPath).find("x.avi"), std::string::npos);
  EXPECT_NE(ReadText(second->paths.scriptPath).find("yy.avi"), std::string::npos);
}

// The missing folder makes the script impossible to write; the start returns empty, arms no timer
// and creates no folder.
TEST_F(ConversionStartTest, UnwritableScriptIsReportedAndNothingRuns) {
  EXPECT_FALSE(Start(m_folder / "in/x.avi", m_folder / "missing/a.ts"));
  EXPECT_EQ(m_host.view, "\r\nCannot create script !\n");
  EXPECT_TRUE(m_host.armedTimers.empty());
  EXPECT_FALSE(Exists(m_folder / "missing"));
}

TEST_F(ConversionStartTest, MissingFfmpegIsAFailureBeforeAnyScript) {
  // The PATH here is the in folder, which holds no ffmpeg, so the lookup fails in both places.
  JobRequest request{m_folder / "in/x.avi", m_folder / "out/a.ts", 2500, m_folder / "start",
                     m_folder / "in"};
  EXPECT_FALSE(StartConversion(request, m_host));
  EXPECT_EQ(m_host.view, "Conversion failed: ffmpeg was not found in " + (m_folder / "start") +
                             " nor on the PATH.\n");
  // The lookup comes before any file is written, so out stays empty.
  EXPECT_TRUE(FileNames(m_folder / "out").empty());
}

}  // namespace
