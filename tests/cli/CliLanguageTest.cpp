// The command line speaks English whatever language pref.txt gives the window: its output is
// read by scripts, and the texts it shares with the window must not follow the window there.
#include <gtest/gtest.h>

#include <string>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

TEST(CliLanguageTest, TextsSharedWithTheWindowStayEnglishWhenPrefTxtSaysFrench) {
  TempFolder folder;
  folder.WriteFile("pref.txt", "FR\r\n");
  const std::string cut = folder.WriteFile("cut.itc", std::string(20, 'c')).string();
  const std::string empty = folder.WriteFile("empty.dg1", "").string();
  BackgroundProcess box({BinaryPath("velmora-boxsim"), "--model", "134"});
  const struct {
    std::vector<std::string> arguments;
    std::string said;
  } kCases[] = {
      {{"--port", box.FirstLine(), "config", "put", cut}, cut + ": Config. file unreadable"},
      {{"logo", "upload", empty}, "Logo file is empty: " + empty},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.said);
    std::vector<std::string> command = {BinaryPath("velmora-cli"), "--folder",
                                        folder.Path().string()};
    command.insert(command.end(), c.arguments.begin(), c.arguments.end());
    const CommandResult result = RunCommand(command);
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
  }
}

}  // namespace
