// Saving the box's logs and the configuration backup where the disk takes no byte: the
// failure is said, and nothing this run created is left to look like a good file.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

#include "BoxOnLine.h"
#include "service/BoxLogs.h"
#include "service/ConfigBackup.h"
#include "support/FullFileSystem.h"

namespace {

constexpr BoxClock kSaturday{2024, 2, 3, 9, 5, 7};
constexpr const char* kNoSpace = "No space left on device";

using Lines = std::vector<std::string>;

std::vector<std::string> Entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class FullDiskTest : public testing::Test, protected BoxOnLine {
 protected:
  void SetUp() override {
    SimOptions options;
    options.modelCode = 134;
    Connect(options);
    box->Storage().files["/logFile.0"] = std::vector<uint8_t>(3000, 'o');
    box->Storage().files["/logFile"] = std::vector<uint8_t>(5000, 'n');
  }
  BoxLogSave CopyInto(const std::filesystem::path& logFolder) {
    return CopyBoxLogs(link, strip, host, logFolder, [] { return kSaturday; });
  }
  void ExpectLogsNotSaved(const BoxLogSave& save) {
    EXPECT_FALSE(save.Saved());
    EXPECT_EQ(save.WriteError(), kNoSpace);
    EXPECT_EQ(BoxLogSaveText(save, 0),
              "Logs not saved: cannot write " + save.path.string() + ": " + kNoSpace);
    // The copy stops at the chunk the disk refused; the box file is still closed, and the
    // second log is not asked for.
    EXPECT_EQ(NewRequests(),
              (Lines{"A0 01 2F 6C 6F 67 46 69 6C 65 2E 30 00", "A0 03 00 08", "A0 02"}));
  }
  // A backup attempt of model 134 ("PX-47") into the start folder.
  void Backup(ConfigBackup& backup) {
    backup.SaveOnce();
    EXPECT_TRUE(backup.Path().empty());
    ASSERT_EQ(strip.messages.size(), 1u);
    EXPECT_EQ(strip.messages[0].text.rfind("Configuration backup failed: cannot write ", 0), 0u)
        << strip.messages[0].text;
    EXPECT_NE(strip.messages[0].text.find(kNoSpace), std::string::npos) << strip.messages[0].text;
  }
  std::filesystem::path BackupFolder() const { return folder.Path() / "config" / "backup"; }
};

TEST_F(FullDiskTest, LogsOntoADeviceThatTakesNothingAreNotSaved) {
  const auto link = LinkToDevFull(folder.Path(), "LOG_20240203_090507.txt");
  ExpectLogsNotSaved(CopyInto(folder.Path()));
  EXPECT_TRUE(std::filesystem::is_symlink(link)) << "what the run did not create stays";
}

TEST_F(FullDiskTest, LogsOnAFullFileSystemLeaveNoFile) {
  FullFileSystem full;
  if (!full.Available()) {
    GTEST_SKIP() << full.Why();
  }
  ExpectLogsNotSaved(CopyInto(full.Path()));
  EXPECT_EQ(Entries(full.Path()), Lines{FullFileSystem::kFillerName});
}

// The backup's name follows the PC clock; every name of the next minute leads to /dev/full.
TEST_F(FullDiskTest, BackupOntoADeviceThatTakesNothingFails) {
  std::filesystem::create_directories(BackupFolder());
  const time_t now = time(nullptr);
  for (time_t t = now - 1; t <= now + 60; ++t) {
    std::tm local{};
    localtime_r(&t, &local);
    const std::string path = ConfigBackupPath(folder.Path().string(), "PX-47", 134, local);
    LinkToDevFull(BackupFolder(), std::filesystem::path(path).filename().string());
  }
  TransferContext context = Context("PX-47", "");
  ConfigBackup backup(context);
  Backup(backup);
}

TEST_F(FullDiskTest, BackupOnAFullFileSystemLeavesNoFile) {
  FullFileSystem full;
  if (!full.Available()) {
    GTEST_SKIP() << full.Why();
  }
  std::filesystem::create_directories(folder.Path() / "config");
  std::filesystem::create_directory_symlink(full.Path(), BackupFolder());
  TransferContext context = Context("PX-47", "");
  ConfigBackup backup(context);
  Backup(backup);
  EXPECT_EQ(Entries(full.Path()), Lines{FullFileSystem::kFillerName});
}

}  // namespace
