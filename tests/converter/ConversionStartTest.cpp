#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "ChildControl.h"
#include "RecordingJobHost.h"
#include "ScratchFolder.h"
#include "converter/ConversionStart.h"
#include "converter/FfmpegLookup.h"

namespace {

constexpr const char* kSystemFfmpeg = "/usr/bin/ffmpeg";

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
  EXPECT_EQ(FindFfmpeg(folder / "nothing", folder / "nothing"), "");
}

// Starts real jobs whose source does not exist, so the real ffmpeg ends at once.
class ConversionStartTest : public testing::Test {
 protected:
  std::optional<StartedJob> Start(const std::string& source, const std::string& destination,
                                  int bitRate = 2500) {
    std::optional<StartedJob> job = StartConversion(
        JobRequest{source, destination, bitRate, m_folder / "start", "/usr/bin"}, m_host);
    if (job) {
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
  EXPECT_EQ(job->paths.scriptPath, m_folder / "out/norvaneCmd.sh");
  EXPECT_EQ(job->paths.logPath, m_folder / "out/log.txt");
  EXPECT_EQ(ReadText(job->paths.scriptPath),
            "'" + std::string(kSystemFfmpeg) + "' -i '" + (m_folder / "in/x.avi") +
                "' -x264opts bitrate=4000:vbv-maxrate=4000:vbv-bufsize=166 -vcodec libx264 "
                "-acodec mp2 -f mpegts -muxrate 4000K -y '" +
                (m_folder / "out/a.ts") + "' 2> '" + (m_folder / "out/log.txt") + "'\nexit\n");
  // ffmpeg ran and reported the missing source into the log, with its own exit status.
  EXPECT_NE(ReadText(job->paths.logPath).find("No such file or directory"), std::string::npos);
  EXPECT_EQ(job->script.PollEnd()->code, 1);
  EXPECT_TRUE(m_host.calls.empty());
}

TEST_F(ConversionStartTest, BareDestinationGoesBesideTheSource) {
  const std::optional<StartedJob> job = Start(m_folder / "in/x.avi", "a.ts");
  ASSERT_TRUE(job);
  EXPECT_EQ(job->paths.destination, m_folder / "in/a.ts");
  EXPECT_TRUE(Exists(m_folder / "in/norvaneCmd.sh"));
  EXPECT_TRUE(Exists(m_folder / "in/log.txt"));
  EXPECT_NE(ReadText(m_folder / "in/norvaneCmd.sh").find(" -y '" + (m_folder / "in/a.ts") + "'"),
            std::string::npos);
}

TEST_F(ConversionStartTest, SecondJobTruncatesTheScript) {
  WriteText(m_folder / "out/norvaneCmd.sh", std::string(2000, '#') + "\n");
  ASSERT_TRUE(Start(m_folder / "in/x.avi", m_folder / "out/a.ts"));
  const std::string first = ReadText(m_folder / "out/norvaneCmd.sh");
  ASSERT_TRUE(Start(m_folder / "in/yy.avi", m_folder / "out/b.ts"));
  const std::string second = ReadText(m_folder / "out/norvaneCmd.sh");
  EXPECT_EQ(first.find('#'), std::string::npos);
  EXPECT_NE(second.find("yy.avi"), std::string::npos);
  EXPECT_EQ(second.find("x.avi"), std::string::npos);
  EXPECT_EQ(second.substr(second.size() - 6), "\nexit\n");
}

TEST_F(ConversionStartTest, UnwritableScriptIsReportedAndNothingRuns) {
  EXPECT_FALSE(Start(m_folder / "in/x.avi", m_folder / "missing/a.ts"));
  EXPECT_EQ(m_host.view, "\r\nCannot create script !\n");
  EXPECT_TRUE(m_host.armedTimers.empty());
}

TEST_F(ConversionStartTest, MissingFfmpegIsAFailureBeforeAnyScript) {
  JobRequest request{m_folder / "in/x.avi", m_folder / "out/a.ts", 2500, m_folder / "start",
                     m_folder / "in"};
  EXPECT_FALSE(StartConversion(request, m_host));
  EXPECT_EQ(m_host.view, "Conversion failed: ffmpeg was not found in " + (m_folder / "start") +
                             " nor on the PATH.\n");
  EXPECT_FALSE(Exists(m_folder / "out/norvaneCmd.sh"));
}

}  // namespace
