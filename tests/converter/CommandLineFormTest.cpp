#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "TestMedia.h"
#include "converter/ShellQuote.h"

namespace {

// The real norvane program, run from folder with the given PATH.
CommandResult RunNorvane(const std::string& folder, const std::string& arguments,
                         const std::string& path = "/usr/bin:/bin") {
  const char* binDir = std::getenv("VELMORA_BIN_DIR");
  const std::string program = std::string(binDir != nullptr ? binDir : ".") + "/norvane";
  return RunCommand("cd " + QuoteForShell(folder) + " && PATH=" + QuoteForShell(path) + " " +
                    QuoteForShell(program) + " " + arguments + " 2>&1");
}

std::string LastLine(const std::string& output) {
  const size_t end = output.find_last_not_of('\n');
  const size_t begin = output.rfind('\n', end);
  return output.substr(begin == std::string::npos ? 0 : begin + 1, end - begin);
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
  EXPECT_FALSE(Exists(folder / "norvaneCmd.sh"));
  EXPECT_FALSE(Exists(folder / "log.txt"));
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
  EXPECT_EQ(LastLine(result.output),
            "Conversion failed (ffmpeg exit status 1); the log is kept in " + (folder / "log.txt"));
  EXPECT_NE(ReadText(folder / "log.txt").find("nothing.mp4: No such file or directory"),
            std::string::npos);
  EXPECT_FALSE(Exists(folder / "norvaneCmd.sh"));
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
    EXPECT_FALSE(Exists(folder / "norvaneCmd.sh"));
  }
}

}  // namespace
