#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The programs run in a clean environment holding only the given variables, started in cwd,
// the way a desktop menu starts them in the user's home.
CommandResult RunIn(const fs::path& cwd, const std::vector<std::string>& variables,
                    const std::vector<std::string>& command) {
  std::vector<std::string> argv = {"/usr/bin/env", "-i", "-C", cwd.string()};
  argv.insert(argv.end(), variables.begin(), variables.end());
  argv.insert(argv.end(), command.begin(), command.end());
  return RunCommand(argv);
}

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// velmora-cli firmware list names the folder it looked in first, so the user knows where to
// drop images; the folder is the configurator's own.
TEST(StartFolderProgramTest, FirmwareListNamesTheFolderTheRuleChose) {
  TempFolder temp;
  const fs::path home = temp.Path() / "home";
  fs::create_directories(home);
  temp.WriteFile("portable/firmware/readme.txt", "");
  temp.WriteFile("named/firmware/readme.txt", "");
  const std::string cli = BinaryPath("velmora-cli");
  const struct {
    const char* what;
    fs::path cwd;
    std::vector<std::string> variables;
    std::vector<std::string> command;
    fs::path listed;
  } kCases[] = {
      {"XDG_DATA_HOME unset",
       home,
       {"HOME=" + home.string()},
       {cli, "firmware", "list"},
       home / ".local/share/velmora/firmware"},
      {"XDG_DATA_HOME set",
       home,
       {"HOME=" + home.string(), "XDG_DATA_HOME=" + (temp.Path() / "xdg").string()},
       {cli, "firmware", "list"},
       temp.Path() / "xdg/velmora/firmware"},
      {"portable copy",
       temp.Path() / "portable",
       {"HOME=" + home.string()},
       {cli, "firmware", "list"},
       temp.Path() / "portable/firmware"},
      {"--folder",
       temp.Path() / "portable",
       {"HOME=" + home.string()},
       {cli, "--folder", (temp.Path() / "named").string(), "firmware", "list"},
       temp.Path() / "named/firmware"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const CommandResult r = RunIn(c.cwd, c.variables, c.command);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(FirstLine(r.out), "firmware folder: " + c.listed.string());
    EXPECT_TRUE(fs::is_directory(c.listed));
  }
  for (const char* sub : {"logos", "config"}) {
    EXPECT_TRUE(fs::is_directory(home / ".local/share/velmora" / sub)) << sub;
  }
}

// A folder that cannot be made ends both programs with the usage code and a line that names
// it, before any window is tried (no display is given).
TEST(StartFolderProgramTest, FolderThatCannotBeMadeEndsWithCodeTwo) {
  TempFolder temp;
  const fs::path blocker = temp.WriteFile("file", "in the way");
  const std::string blocked = "XDG_DATA_HOME=" + blocker.string();
  const struct {
    std::vector<std::string> command;
    std::string message;
  } kCases[] = {
      {{BinaryPath("velmora-cli"), "firmware", "list"},
       "velmora-cli: cannot create the folder " + blocker.string() + "/velmora/firmware"},
      {{BinaryPath("velmora")},
       "velmora: cannot create the folder " + blocker.string() + "/velmora/firmware"},
      {{BinaryPath("velmora"), "--folder", (temp.Path() / "typo").string()},
       "velmora: --folder " + (temp.Path() / "typo").string() + ": no such folder"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.message);
    const CommandResult r = RunIn(temp.Path(), {blocked}, c.command);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
