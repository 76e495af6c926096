/*
 * Tests ChooseStartFolder on explicit inputs: a --folder option, a current folder and an
 * environment map, all kept below one temporary folder. The fixture clears the output folder and
 * error before each call, so each expectation sees only that call's result. The tests pin down
 * this order of choice. An existing --folder comes first. Next comes a current folder that holds a
 * firmware folder. Otherwise the rule uses XDG_DATA_HOME/velmora or HOME/.local/share/velmora,
 * made with empty firmware, logos and config folders inside.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "app/StartupValues.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The rule on explicit values: the folder chosen, or the error, for a current folder, an
// environment and an optional --folder, all below one temporary folder.
class StartFolderTest : public testing::Test {
 protected:
  bool Choose(const std::optional<std::string>& option, const std::string& current,
              const std::map<std::string, std::string>& env) {
    // Cleared before each call, so a folder left over from an earlier call cannot make a failed
    // call look as if it had chosen one.
    m_folder.clear();
    m_error.clear();
    return ChooseStartFolder(option, current, env, m_folder, m_error);
  }
  // With the system's own separators, as the rule builds its folders.
  std::string At(const std::string& relative) const {
    return (m_temp.Path() / relative).make_preferred().string();
  }

  TempFolder m_temp;
  std::string m_folder;
  std::string m_error;
};

TEST_F(StartFolderTest, FolderOptionWinsAndMustExist) {
  m_temp.WriteFile("portable/firmware/a.bin", "");
  m_temp.WriteFile("named/pref.txt", "FR\n");
  const std::map<std::string, std::string> env = {{"XDG_DATA_HOME", At("data")}};
  // The trailing slash given to --folder is not kept in the chosen folder, and the option wins
  // over a current folder that holds firmware.
  ASSERT_TRUE(Choose(At("named/"), At("portable"), env)) << m_error;
  EXPECT_EQ(m_folder, At("named"));
  EXPECT_FALSE(fs::exists(At("data"))) << "the data folder is not made when not used";

  EXPECT_FALSE(Choose(At("typo"), At("portable"), env));
  EXPECT_EQ(m_error, "--folder " + At("typo") + ": no such folder");
  EXPECT_FALSE(fs::exists(At("typo")));
}

TEST_F(StartFolderTest, CurrentFolderWithFirmwareIsAPortableCopy) {
  m_temp.WriteFile("portable/firmware/a.bin", "");
  m_temp.WriteFile("plain/firmware", "a file, not a folder");
  const std::map<std::string, std::string> env = {{"XDG_DATA_HOME", At("data")}};
  ASSERT_TRUE(Choose(std::nullopt, At("portable"), env)) << m_error;
  EXPECT_EQ(m_folder, At("portable"));
  // A plain file named firmware does not make a portable copy; only a folder does, so this start
  // falls through to the data folder.
  ASSERT_TRUE(Choose(std::nullopt, At("plain"), env)) << m_error;
  EXPECT_EQ(m_folder, At("data/velmora"));
}

TEST_F(StartFolderTest, UserDataFolderIsMadeWithItsThreeFoldersOnFirstStart) {
  fs::create_directories(At("home"));
  // An empty or relative XDG_DATA_HOME is ignored, so those cases fall back to
  // HOME/.local/share/velmora exactly as when the variable is unset.
  const struct {
    const char* what;
    std::map<std::string, std::string> env;
    const char* chosen;
  } kCases[] = {
      {"XDG_DATA_HOME set", {{"XDG_DATA_HOME", At("xdg")}, {"HOME", At("home")}}, "xdg/velmora"},
      {"XDG_DATA_HOME unset", {{"HOME", At("home")}}, "home/.local/share/velmora"},
      {"XDG_DATA_HOME empty",
       {{"XDG_DATA_HOME", ""}, {"HOME", At("home")}},
       "home/.local/share/velmora"},
      {"XDG_DATA_HOME relative",
       {{"XDG_DATA_HOME", "rel"}, {"HOME", At("home")}},
       "home/.local/share/velmora"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Choose(std::nullopt, At("home"), c.env)) << m_error;
    EXPECT_EQ(m_folder, At(c.chosen));
    for (const char* sub : {"firmware", "logos", "config"}) {
      EXPECT_TRUE(fs::is_directory(fs::path(m_folder) / sub)) << sub;
      // The folders are freshly made and empty, so nothing is copied into them on a first start.
      EXPECT_TRUE(fs::is_empty(fs::path(m_folder) / sub)) << sub;
    }
  }
}

TEST_F(StartFolderTest, SecondStartKeepsWhatTheUserDropped) {
  const std::map<std::string, std::string> env = {{"XDG_DATA_HOME", At("xdg")}};
  ASSERT_TRUE(Choose(std::nullopt, At(""), env)) << m_error;
  m_temp.WriteFile("xdg/velmora/firmware/fw.bin", "image");
  // Removing logos between two starts shows that every start makes any missing subfolder again,
  // not only the start that made the data folder.
  fs::remove(At("xdg/velmora/logos"));
  ASSERT_TRUE(Choose(std::nullopt, At(""), env)) << m_error;
  EXPECT_TRUE(fs::exists(At("xdg/velmora/firmware/fw.bin")));
  EXPECT_TRUE(fs::is_directory(At("xdg/velmora/logos"))) << "a removed folder comes back";
}

TEST_F(StartFolderTest, FolderThatCannotBeMadeIsAnError) {
  m_temp.WriteFile("file", "in the way");
  const struct {
    const char* what;
    std::map<std::string, std::string> env;
    const char* errorStart;
  } kCases[] = {
      {"data folder below a file", {{"XDG_DATA_HOME", At("file")}}, "cannot create the folder "},
      {"home below a file", {{"HOME", At("file/home")}}, "cannot create the folder "},
      {"no home at all", {}, "no folder for the firmware, logos and configurations"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // The temporary folder itself is the current one and holds no firmware folder, so the rule
    // goes on to the environment and fails there.
    EXPECT_FALSE(Choose(std::nullopt, At(""), c.env));
    EXPECT_EQ(m_error.rfind(c.errorStart, 0), 0u) << m_error;
    EXPECT_EQ(m_folder, "");
  }
}

}  // namespace
