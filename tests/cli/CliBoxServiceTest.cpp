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
  EXPECT_EQ(r.out, "edid: the box is programming its HDMI EDID\n");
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

// A box that stops answering is not a box without logs: what came is kept, no success line
// is printed, and the tool says the copy is incomplete and where what came went. Requests:
// identify, then open, read and close of each log.
TEST(CliLogsTest, CopyThatBreaksOffPrintsNoSuccessLineAndExitsWith1) {
  const struct {
    const char* silentAfter;
    const char* broken;
  } kCases[] = {
      {"3", "/logFile.0"},  // at the older log's close
      {"4", "/logFile"},    // before the newer log
      {"5", "/logFile"},    // after opening the newer log
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.silentAfter);
    TempFolder folder;
    BackgroundProcess box(Sim({"--silent-after", c.silentAfter}));
    const CommandResult r = Cli({"--port", box.FirstLine(), "logs", "save", folder.Path()});
    EXPECT_EQ(r.exitCode, 1);
    const auto files = LogFiles(folder.Path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(FileText(files[0]), std::string(kBoxLogs).substr(0, 104));
    EXPECT_NE(r.err.find(std::string("velmora-cli: Logs incomplete: the copy of ") + c.broken +
                         " broke off; what arrived is in " + files[0].string() + "\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("saved"), std::string::npos) << r.err;
  }
}

// The box stops answering before the first log: it is not said to have no logs.
TEST(CliLogsTest, BoxSilentBeforeTheFirstLogExitsWith1) {
  TempFolder folder;
  BackgroundProcess box(Sim({"--silent-after", "1"}));
  const CommandResult r = Cli({"--port", box.FirstLine(), "logs", "save", folder.Path()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("velmora-cli: No logs saved: the box stopped answering\n"),
            std::string::npos)
      << r.err;
  EXPECT_TRUE(LogFiles(folder.Path()).empty());
}

TEST(CliLogsTest, FolderThatIsNoFolderExitsWith2BeforeAskingTheBox) {
  TempFolder folder;
  const CommandResult r =
      Cli({"--port", "/dev/velmora-no-such-port", "logs", "save", folder.Path() / "missing"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("is not a folder"), std::string::npos) << r.err;
}

std::vector<std::string> Requests(const std::string& transcript) {
  std::ifstream in(transcript);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// Every fault of the file is found before the box is asked anything, and said (exit 2).
TEST(CliLogoTest, BadLogoFileIsRefusedBeforeAnyRequest) {
  TempFolder folder;
  const std::string transcript = (folder.Path() / "t.txt").string();
  BackgroundProcess box(Sim({"--model", "121", "--transcript", transcript}));
  const auto empty = folder.WriteFile("logos/empty.dg1", "");
  std::filesystem::create_directories(folder.Path() / "logos" / "folder.dg1");
  const struct {
    std::string file;
    const char* error;
  } kCases[] = {
      {empty.string(), "Logo file is empty: "},
      {(folder.Path() / "logos" / "missing.dg1").string(), "Logo file not found: "},
      {(folder.Path() / "logos" / "folder.dg1").string(), "Logo file not found: "},
      {(folder.Path() / "logos" / "..").string(), "Logo name leaves the logos folder: "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file);
    const CommandResult r = Cli({"--port", box.FirstLine(), "logo", "upload", c.file});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "velmora-cli: " + std::string(c.error) + c.file + "\n");
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
  EXPECT_TRUE(Requests(transcript).empty());
}

TEST(CliLogoTest, LogoTooLargeForTheAreaIsRefusedAfterIdentifyOnly) {
  TempFolder folder;
  const std::string transcript = (folder.Path() / "t.txt").string();
  BackgroundProcess box(Sim({"--model", "134", "--transcript", transcript}));
  const auto big = folder.WriteFile("big.dg1", std::string(65536, 'B'));
  const CommandResult r = Cli({"--port", box.FirstLine(), "logo", "upload", big.string()});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "velmora-cli: Logo file too large: " + big.string() +
                       " holds 65536 bytes; model 134 takes at most 65535\n");
  EXPECT_EQ(Requests(transcript), std::vector<std::string>{"10"});
}

// Two dots inside a name, and a link to a regular file, name good logos.
TEST(CliLogoTest, NamesWithTwoDotsAndLinksAreWritten) {
  TempFolder folder;
  const auto dotted = folder.WriteFile("my..logo.dg1", std::string(300, 'L'));
  const auto link = folder.Path() / "link.dg1";
  std::filesystem::create_symlink(dotted, link);
  BackgroundProcess box(Sim({"--model", "134"}));
  for (const auto& file : {dotted, link}) {
    SCOPED_TRACE(file);
    const CommandResult r = Cli({"--port", box.FirstLine(), "logo", "upload", file});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "logo written to the box\n");
  }
}

// Model 121: a step the box does not confirm is a failure. A 700-byte logo: identify 1,
// cp 2, mount 3, open 4, pieces 5 and 6, close 7, umount 8, sync 9.
TEST(CliLogoTest, Model121StepTheBoxRefusesExitsWith1) {
  const struct {
    const char* request;
    const char* step;
  } kCases[] = {{"7", "the transfer of /mnt/logo.dg1"}, {"8", "umount /mnt"}, {"9", "sync"}};
  TempFolder folder;
  const auto logo = folder.WriteFile("station.dg1", std::string(700, 'L'));
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.step);
    BackgroundProcess box(Sim({"--model", "121", "--refuse-request", c.request}));
    const CommandResult r = Cli({"--port", box.FirstLine(), "logo", "upload", logo.string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err,
              "velmora-cli: the box did not take the logo: " + std::string(c.step) + " failed\n");
    EXPECT_TRUE(r.out.find("logo written") == std::string::npos) << r.out;
  }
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
