/*
 * Tests the values read at start-up from a start folder. These are the language index taken from
 * the first line of pref.txt, the firmware and log folders, and the two modes set by marker files
 * inside firmware. LanguageFromPrefLine is checked on bare lines, and LoadStartupValues on real
 * files in a temporary folder.
 */
#include "app/StartupValues.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

TEST(StartupValuesTest, PrefLineSelectsLanguageByItsFirstTwoCharacters) {
  const struct {
    const char* line;
    int language;
  } kCases[] = {
      {"EN", 0}, {"FR", 1},       {"IT", 2},   {"DE", 3}, {"PO", 4},
      {"ES", 5}, {"FRANCAIS", 1}, {"fr", 0},   {"PL", 0}, {" FR", 0},
      {"", 0},   {"F", 0},        {"ES\r", 5}, {"XX", 0}, {"DEUTSCH", 3},
  };
  // Only the first two characters count, and case matters. FRANCAIS gives 1 like FR, while fr, a
  // leading space, a one-letter line or an empty one gives 0. ES followed by a carriage return
  // still gives 5.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(LanguageFromPrefLine(c.line), c.language);
  }
}

TEST(StartupValuesTest, FoldersAreTakenFromTheStartFolder) {
  TempFolder start;
  // The start folder's trailing slash is dropped in StartFolder, while FirmwareFolder ends with
  // firmware and a slash.
  const StartupValues v = LoadStartupValues(start.Path().string() + "/", std::nullopt);
  EXPECT_EQ(v.StartFolder, start.Path().string());
  EXPECT_EQ(v.FirmwareFolder, start.Path().string() + "/firmware/");
  EXPECT_EQ(v.LogFolder, v.StartFolder) << "no desktop: logs go to the start folder";
  EXPECT_EQ(LoadStartupValues(start.Path().string(), "/home/u/Desktop").LogFolder,
            "/home/u/Desktop");
}

TEST(StartupValuesTest, StartFolderIsTheCurrentOne) {
  const std::filesystem::path before = std::filesystem::current_path();
  {
    TempFolder start;
    std::filesystem::current_path(start.Path());
    EXPECT_EQ(CurrentStartFolder(), start.Path().string());
  }
  std::filesystem::current_path(before);
}

TEST(StartupValuesTest, PrefFileSelectsLanguageFromItsFirstLineOnly) {
  TempFolder start;
  // With no pref.txt, or an empty one, the index is 0; with two lines, only the first (ES, 5)
  // counts.
  EXPECT_EQ(LoadStartupValues(start.Path().string(), std::nullopt).LanguageIndex, 0);
  start.WriteFile("pref.txt", "ES\nFR\n");
  EXPECT_EQ(LoadStartupValues(start.Path().string(), std::nullopt).LanguageIndex, 5);
  start.WriteFile("pref.txt", "");
  EXPECT_EQ(LoadStartupValues(start.Path().string(), std::nullopt).LanguageIndex, 0);
}

TEST(StartupValuesTest, MarkerFilesCountOnlyInTheFirmwareFolder) {
  TempFolder start;
  start.WriteFile("manufacturer.txt", "");
  start.WriteFile("advanced.txt", "");
  StartupValues v = LoadStartupValues(start.Path().string(), std::nullopt);
  EXPECT_FALSE(v.ManufacturerMode);
  EXPECT_FALSE(v.AdvancedMode);

  start.WriteFile("firmware/manufacturer.txt", "");
  v = LoadStartupValues(start.Path().string(), std::nullopt);
  EXPECT_TRUE(v.ManufacturerMode);
  EXPECT_FALSE(v.AdvancedMode);

  // A marker's content does not matter; the file being present is enough to set the mode.
  start.WriteFile("firmware/advanced.txt", "anything");
  v = LoadStartupValues(start.Path().string(), std::nullopt);
  EXPECT_TRUE(v.ManufacturerMode);
  EXPECT_TRUE(v.AdvancedMode);
}

}  // namespace
