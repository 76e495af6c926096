/*
 * Tests that DesktopFolderFrom, given environment variables as name and value pairs, picks the
 * desktop folder by rules where each later one outranks those before: the Desktop folder under
 * HOME, then user-dirs.dirs in HOME/.config, then that file in XDG_CONFIG_HOME, then an
 * XDG_DESKTOP_DIR variable. A home without that folder, or no HOME, gives none.
 */
#include "platform/XdgDesktopFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(DesktopFolderTest, FollowsTheXdgRulesInOrder) {
  TempFolder home;
  fs::create_directories(home.Path() / "Desktop");
  fs::create_directories(home.Path() / "Bureau");
  fs::create_directories(home.Path() / "Explicit");
  const std::string h = home.Path().string();

  EXPECT_EQ(DesktopFolderFrom({{"HOME", h}}), h + "/Desktop");

  home.WriteFile(".config/user-dirs.dirs", "# comment\nXDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
  EXPECT_EQ(DesktopFolderFrom({{"HOME", h}}), h + "/Bureau");

  home.WriteFile("cfg/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n");
  // The .config file still names Bureau here, so Desktop proves the XDG_CONFIG_HOME file was the
  // one used.
  EXPECT_EQ(DesktopFolderFrom({{"HOME", h}, {"XDG_CONFIG_HOME", h + "/cfg"}}), h + "/Desktop");

  EXPECT_EQ(DesktopFolderFrom({{"HOME", h}, {"XDG_DESKTOP_DIR", h + "/Explicit"}}),
            h + "/Explicit");
}

TEST(DesktopFolderTest, AbsentFolderGivesNone) {
  TempFolder home;
  EXPECT_EQ(DesktopFolderFrom({{"HOME", home.Path().string()}}), std::nullopt);
  EXPECT_EQ(DesktopFolderFrom({}), std::nullopt);
}

}  // namespace
