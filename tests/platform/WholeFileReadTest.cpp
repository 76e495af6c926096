// Reading input files whole: only regular files, never waiting, never past the limit.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/WholeFile.h"
#include "support/SpecialFiles.h"
#include "support/TempFolder.h"
#include "support/Watchdog.h"

namespace {

// Each read runs under a thirty-second watchdog, so a read that blocks fails the test instead of
// hanging the run.
constexpr auto kReadLimit = std::chrono::seconds(30);
// A small limit keeps files at it and one byte past it cheap to write.
constexpr size_t kLimit = 500;

WholeFileRead ReadWithin(const std::filesystem::path& path, size_t maxBytes) {
  return ReturnsWithin(kReadLimit, "ReadWholeFile", [&] { return ReadWholeFile(path, maxBytes); });
}

WholeFileRead ReadHeadWithin(const std::filesystem::path& path, size_t maxBytes) {
  return ReturnsWithin(kReadLimit, "ReadFileHead", [&] { return ReadFileHead(path, maxBytes); });
}

// Whatever the kind of special file, no bytes come back; the outcome says why, and a missing
// file's reason is the strerror text for ENOENT.
TEST(WholeFileReadTest, SpecialFilesAreRefusedWithoutWaiting) {
  TempFolder folder;
  for (const SpecialFile& file : MakeSpecialFiles(folder)) {
    SCOPED_TRACE(file.why);
    const WholeFileRead read = ReadWithin(file.path, kLimit);
    EXPECT_TRUE(read.bytes.empty());
    switch (file.kind) {
      case SpecialFileKind::kNotRegular:
        EXPECT_EQ(read.outcome, FileReadOutcome::kNotRegular);
        break;
      case SpecialFileKind::kMissing:
        EXPECT_EQ(read.outcome, FileReadOutcome::kFailed);
        EXPECT_EQ(read.reason, "No such file or directory");
        break;
      case SpecialFileKind::kHuge:
        EXPECT_EQ(read.outcome, FileReadOutcome::kTooLong);
        break;
    }
  }
}

// The limit itself is allowed, one byte more is not; a link to a regular file reads as the file.
TEST(WholeFileReadTest, RegularFilesAreReadUpToTheLimit) {
  TempFolder folder;
  const auto atLimit = folder.WriteFile("at", std::string(kLimit, 'a'));
  const auto pastLimit = folder.WriteFile("past", std::string(kLimit + 1, 'p'));
  const auto empty = folder.WriteFile("empty", "");
  // The link is followed, so it reads as the 500 bytes of "at".
  std::filesystem::create_symlink(atLimit, folder.Path() / "link");
  const struct {
    const char* why;
    std::filesystem::path path;
    FileReadOutcome outcome;
    size_t size;
  } kCases[] = {
      {"at the limit", atLimit, FileReadOutcome::kRead, kLimit},
      {"one byte past", pastLimit, FileReadOutcome::kTooLong, 0},
      {"empty", empty, FileReadOutcome::kRead, 0},
      {"link to a file", folder.Path() / "link", FileReadOutcome::kRead, kLimit},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    const WholeFileRead read = ReadWithin(c.path, kLimit);
    EXPECT_EQ(read.outcome, c.outcome);
    EXPECT_EQ(read.bytes.size(), c.size);
  }
}

// A head is read from regular files only, as a whole file is, but a longer file gives its
// first bytes instead of a refusal.
TEST(WholeFileReadTest, HeadsOfSpecialFilesAreRefusedWithoutWaiting) {
  TempFolder folder;
  for (const SpecialFile& file : MakeSpecialFiles(folder)) {
    SCOPED_TRACE(file.why);
    const WholeFileRead read = ReadHeadWithin(file.path, kLimit);
    switch (file.kind) {
      case SpecialFileKind::kNotRegular:
        EXPECT_EQ(read.outcome, FileReadOutcome::kNotRegular);
        EXPECT_TRUE(read.bytes.empty());
        break;
      case SpecialFileKind::kMissing:
        EXPECT_EQ(read.outcome, FileReadOutcome::kFailed);
        EXPECT_TRUE(read.bytes.empty());
        break;
      case SpecialFileKind::kHuge:
        // Where ReadWholeFile refused the huge file as too long, a head read gives its first 500
        // bytes, all zero, as kRead.
        EXPECT_EQ(read.outcome, FileReadOutcome::kRead);
        EXPECT_EQ(read.bytes, std::vector<uint8_t>(kLimit, 0));
        break;
    }
  }
}

TEST(WholeFileReadTest, HeadsOfRegularFilesStopAtTheLimit) {
  TempFolder folder;
  const struct {
    const char* why;
    std::string content;
    std::string head;
  } kCases[] = {
      {"shorter", "FR\n", "FR\n"},
      {"at the limit", std::string(kLimit, 'a'), std::string(kLimit, 'a')},
      {"one byte past", std::string(kLimit, 'p') + "q", std::string(kLimit, 'p')},
      {"empty", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    // The same name is written for each case, and every case, the empty file included, must read
    // as kRead.
    const WholeFileRead read = ReadHeadWithin(folder.WriteFile("file", c.content), kLimit);
    EXPECT_EQ(read.outcome, FileReadOutcome::kRead);
    // The one-byte-past case drops the trailing "q" and keeps the 500 bytes before it.
    EXPECT_EQ(std::string(read.bytes.begin(), read.bytes.end()), c.head);
  }
}

}  // namespace
