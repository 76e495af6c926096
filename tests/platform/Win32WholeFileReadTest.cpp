// Reading input files whole on Windows: folders and devices are refused without being read.
#include <gtest/gtest.h>

#include "platform/WholeFile.h"
#include "support/TempFolder.h"

namespace {

// Files of 500 and 501 bytes put the limit's boundary on each side.
constexpr size_t kLimit = 500;

TEST(Win32WholeFileReadTest, OnlyDiskFilesWithinTheLimitAreRead) {
  TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "folder");
  const auto atLimit = folder.WriteFile("at", std::string(kLimit, 'a'));
  const auto pastLimit = folder.WriteFile("past", std::string(kLimit + 1, 'p'));
  const struct {
    const char* why;
    std::filesystem::path path;
    FileReadOutcome outcome;
    size_t size;
  } kCases[] = {
      {"folder", folder.Path() / "folder", FileReadOutcome::kNotRegular, 0},
      {"the null device", "NUL", FileReadOutcome::kNotRegular, 0},
      {"missing", folder.Path() / "missing", FileReadOutcome::kFailed, 0},
      {"at the limit", atLimit, FileReadOutcome::kRead, kLimit},
      {"one byte past", pastLimit, FileReadOutcome::kTooLong, 0},
  };
  // Every case except a read within the limit must also leave bytes empty. Folders and the NUL
  // device get kNotRegular, while a missing path gets kFailed.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    const WholeFileRead read = ReadWholeFile(c.path, kLimit);
    EXPECT_EQ(read.outcome, c.outcome);
    EXPECT_EQ(read.bytes.size(), c.size);
  }
}

}  // namespace
