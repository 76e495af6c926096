// velmora-cli edid and logs save against the simulated box program.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "CliPrograms.h"
#include "cli/TerminalStrip.h"
#include "support/TempFolder.h"

namespace {

// What a fresh simulated box holds in its two logs, the older first.
constexpr const char* kBoxLogs =
    "2026-12-14 08:00:01 boot\n2026-12-14 08:00:03 hdmi input 1080i50\n"
    "2026-12-14 17:42:10 usb storage mounted\n"
    "2026-12-15 08:00:01 boot\n2026-12-15 08:00:02 modulator locked 474000 kHz\n"
    "2026-12-15 08:00:03 hdmi input 1080p50\n";

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::filesystem::path> LogFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind("LOG_", 0) == 0) {
      found.push_back(entry.path());
    }
  }
  return found;
}

TEST(CliEdidTest, SendsCommandA0WithAnEmptyPayload) {
  TempFolder folder;
  const std::string transcript = (folder.Path() / "t.txt").string();
  BackgroundProcess box(Sim({"--transcript", transcript}));
  const CommandResult r = Cli({"--port", box.FirstLine(), "edid"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(r.out.empty());
  std::ifstream in(transcript);
  std::string line;
  std::vector<std::string> lines;
  while (std::getline(in, line)) {
    lines.push_back(line);
  }
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "A0");
}

TEST(CliEdidTest, RefusedRequestExitsWith1) {
  BackgroundProcess box(Sim({"--refuse", "0xA0"}));
  const CommandResult r = Cli({"--port", box.FirstLine(), "edid"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("EDID"), std::string::npos) << r.err;
}

TEST(CliLogsTest, SavesBothLogsIntoOneFileAndPrintsItsPath) {
  TempFolder folder;
  BackgroundProcess box(Sim({}));
  const CommandResult r = Cli({"--port", box.FirstLine(), "logs", "save", folder.Path()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto files = LogFiles(folder.Path());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(r.out, files[0].string() + "\n");
  EXPECT_EQ(files[0].filename().string().size(), std::string("LOG_20240203_090507.txt").size());
  EXPECT_EQ(FileText(files[0]), kBoxLogs);
  // Not on a terminal: the texts of the strip and the progress as plain lines.
  EXPECT_EQ(r.err,
            "Uploading file 1/2...\n100% (104 of 104 bytes)\n"
            "Uploading file 2/2...\n100% (112 of 112 bytes)\n");
}

TEST(CliLogsTest, JsonTellsWhatWasCopied) {
  TempFolder folder;
  BackgroundProcess box(Sim({}));
  const CommandResult r = Cli({"--port", box.FirstLine(), "logs", "save", folder.Path(), "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto json = nlohmann::json::parse(r.out);
  EXPECT_EQ(json["path"], LogFiles(folder.Path()).at(0).string());
  EXPECT_EQ(json["complete"], true);
  ASSERT_EQ(json["logs"].size(), 2u);
  EXPECT_EQ(json["logs"][0]["name"], "/logFile.0");
  EXPECT_EQ(json["logs"][1]["name"], "/logFile");
  const int total = json["logs"][0]["saved"].get<int>() + json["logs"][1]["saved"].get<int>();
  EXPECT_EQ(total, static_cast<int>(std::string(kBoxLogs).size()));
  EXPECT_EQ(json["logs"][0]["size"], json["logs"][0]["saved"]);
}

// Without a folder the logs go where the configurator's log button puts them: the desktop.
TEST(CliLogsTest, DefaultFolderIsTheDesktop) {
  TempFolder desktop;
  TempFolder start;
  BackgroundProcess box(Sim({}));
  const CommandResult r = RunCommand({"/usr/bin/env", "XDG_DESKTOP_DIR=" + desktop.Path().string(),
                                      BinaryPath("velmora-cli"), "--folder", start.Path(), "--port",
                                      box.FirstLine(), "logs", "save"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(LogFiles(desktop.Path()).size(), 1u);
  EXPECT_EQ(r.out, LogFiles(desktop.Path())[0].string() + "\n");
}

TEST(CliLogsTest, BoxThatGivesNoLogSavesNothingAndExitsWith1) {
  TempFolder folder;
  BackgroundProcess box(Sim({"--refuse", "0xA0"}));
  const CommandResult r = Cli({"--port", box.FirstLine(), "logs", "save", folder.Path()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.out.empty());
  EXPECT_NE(r.err.find("No logs saved"), std::string::npos) << r.err;
  EXPECT_TRUE(LogFiles(folder.Path()).empty());
}

// The box stops answering after opening the newer log: the older one is kept, the path is
// printed, and the tool says the file is incomplete.
TEST(CliLogsTest, CopyThatBreaksOffPrintsThePathAndExitsWith1) {
  TempFolder folder;
  BackgroundProcess box(Sim({"--silent-after", "5"}));
  const CommandResult r = Cli({"--port", box.FirstLine(), "logs", "save", folder.Path()});
  EXPECT_EQ(r.exitCode, 1);
  const auto files = LogFiles(folder.Path());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(r.out, files[0].string() + "\n");
  EXPECT_EQ(FileText(files[0]), std::string(kBoxLogs).substr(0, 104));
  EXPECT_NE(r.err.find("incomplete: the copy of /logFile broke off"), std::string::npos) << r.err;
}

TEST(CliLogsTest, FolderThatIsNoFolderExitsWith2BeforeAskingTheBox) {
  TempFolder folder;
  const CommandResult r =
      Cli({"--port", "/dev/velmora-no-such-port", "logs", "save", folder.Path() / "missing"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("is not a folder"), std::string::npos) << r.err;
}

// On a terminal the bar is redrawn in place below the text; elsewhere the progress is a line
// every tenth of the way.
TEST(TerminalStripTest, RedrawsTheBarOnATerminalAndPrintsPlainLinesElsewhere) {
  const struct {
    bool terminal;
    const char* shown;
  } kCases[] = {
      {true,
       "Uploading file 1/2...\n"
       "\r[################                        ] 40% 2048/5000"
       "\r[########################################] 100% 5000/5000\n"},
      {false, "Uploading file 1/2...\n40% (2048 of 5000 bytes)\n100% (5000 of 5000 bytes)\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.terminal);
    std::ostringstream out;
    TerminalStrip strip(out, c.terminal);
    strip.ShowStatusMessage("Uploading file 1/2...", 1000, false);
    strip.SetProgress(5000, 2048);
    strip.SetProgress(5000, 2100);  // same tenth, and on a terminal drawn again
    strip.SetProgress(5000, 5000);
    strip.Finish();
    std::string shown = out.str();
    if (c.terminal) {
      // The redraw at 2100 replaces the one at 2048 in place; keep the two the test names.
      const std::string redraw = "\r[################                        ] 42% 2100/5000";
      const size_t at = shown.find(redraw);
      ASSERT_NE(at, std::string::npos) << shown;
      shown.erase(at, redraw.size());
    }
    EXPECT_EQ(shown, c.shown);
  }
}

}  // namespace
