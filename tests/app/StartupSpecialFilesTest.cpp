// Marker files and pref.txt that are not plain files: start-up must neither wait on them nor
// read more of them than it needs.
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>

#include <gtest/gtest.h>

#include "app/StartupValues.h"
#include "support/SpecialFiles.h"
#include "support/TempFolder.h"
#include "support/Watchdog.h"

namespace {

constexpr auto kStartLimit = std::chrono::seconds(30);

StartupValues LoadWithin(const TempFolder& start) {
  return ReturnsWithin(kStartLimit, "LoadStartupValues",
                       [&] { return LoadStartupValues(start.Path().string(), std::nullopt); });
}

// A FIFO (no writer ever comes) or a folder under each name the start-up reads: none of them
// counts, and start-up returns at once.
TEST(StartupSpecialFilesTest, FifosAndFoldersAreNeitherMarkersNorPrefFiles) {
  const char* kNames[] = {"pref.txt", "firmware/manufacturer.txt", "firmware/advanced.txt"};
  for (bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "FIFO" : "folder");
    TempFolder start;
    std::filesystem::create_directories(start.Path() / "firmware");
    for (const char* name : kNames) {
      const std::filesystem::path path = start.Path() / name;
      if (fifo) {
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
      } else {
        std::filesystem::create_directory(path);
      }
    }
    const StartupValues v = LoadWithin(start);
    EXPECT_FALSE(v.ManufacturerMode);
    EXPECT_FALSE(v.AdvancedMode);
    EXPECT_EQ(v.LanguageIndex, 0);
  }
}

// Every special file under each name the start-up reads: only a regular file (the huge one)
// counts as a marker, none names a language, and start-up returns at once.
TEST(StartupSpecialFilesTest, EverySpecialFileUnderEachStartupName) {
  const char* kNames[] = {"pref.txt", "firmware/manufacturer.txt", "firmware/advanced.txt"};
  const size_t kinds = MakeSpecialFiles(TempFolder()).size();
  for (const char* name : kNames) {
    for (size_t k = 0; k < kinds; ++k) {
      TempFolder start;
      const SpecialFile file = MakeSpecialFiles(start)[k];
      SCOPED_TRACE(file.why + " as " + name);
      std::filesystem::create_directories(start.Path() / "firmware");
      PutSpecialFileAt(file, start.Path() / name);
      const StartupValues v = LoadWithin(start);
      const bool regular = file.kind == SpecialFileKind::kHuge;
      EXPECT_EQ(v.ManufacturerMode, regular && name == kNames[1]);
      EXPECT_EQ(v.AdvancedMode, regular && name == kNames[2]);
      EXPECT_EQ(v.LanguageIndex, 0);
    }
  }
}

TEST(StartupSpecialFilesTest, LinksToRegularFilesCount) {
  TempFolder start;
  const auto pref = start.WriteFile("elsewhere/pref.txt", "DE\n");
  const auto marker = start.WriteFile("elsewhere/marker", "");
  std::filesystem::create_directories(start.Path() / "firmware");
  std::filesystem::create_symlink(pref, start.Path() / "pref.txt");
  std::filesystem::create_symlink(marker, start.Path() / "firmware" / "manufacturer.txt");
  std::filesystem::create_symlink(marker, start.Path() / "firmware" / "advanced.txt");
  const StartupValues v = LoadWithin(start);
  EXPECT_TRUE(v.ManufacturerMode);
  EXPECT_TRUE(v.AdvancedMode);
  EXPECT_EQ(v.LanguageIndex, 3);
}

long PeakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A 256 MiB first line (a hole after "FR", so the disk holds almost nothing): only its head
// is read, so the program's peak memory does not grow by the line's size.
TEST(StartupSpecialFilesTest, LongFirstLineOfPrefIsNotReadWhole) {
  constexpr std::uintmax_t kLineBytes = 256u << 20;
  constexpr long kAllowedGrowthKb = 16 << 10;
  TempFolder start;
  const auto pref = start.WriteFile("pref.txt", "FR");
  std::filesystem::resize_file(pref, kLineBytes);
  const long before = PeakResidentKb();
  EXPECT_EQ(LoadWithin(start).LanguageIndex, 1);
  EXPECT_LT(PeakResidentKb() - before, kAllowedGrowthKb);
}

}  // namespace
