/*
 * Checks ParseStatusRecord, JoinFileNames and AutoModeText on hand-built replies. Join
 * concatenates hex fragments so that each test can spell a reply field by field. Parse runs the
 * parser on a StaleStatus with a fresh notice recorder and returns the acceptance flag, the status
 * and the notices together. Fields a reply does not reach must keep their stale values, and a
 * refused reply must leave the status equal to StaleStatus.
 */
#include <gtest/gtest.h>

#include <set>

#include "config/HexBytes.h"
#include "record/StatusRecord.h"
#include "support/RecordingStatusStrip.h"

namespace {

constexpr const char* kProgramA1080p50 = "01 00 38 04 01 32 00 02";
constexpr const char* kClock = "E8 07 05 1F 17 3B 09";  // 2024-05-31 23:59:09

// Decodes each fragment on its own and appends the bytes in order, so the fragments may be grouped
// in any way.
std::vector<uint8_t> Join(std::initializer_list<const char*> parts) {
  std::vector<uint8_t> bytes;
  for (const char* part : parts) {
    const auto more = HexBytes(part);
    bytes.insert(bytes.end(), more.begin(), more.end());
  }
  return bytes;
}

// Only the fields the tests read back are made stale; the others keep DeviceStatus defaults.
DeviceStatus StaleStatus() {
  DeviceStatus status;
  status.Programs[1].InputLines = 777;
  status.AutoMode = 9;
  status.FileListPresent = true;
  status.FileCount = 1;
  status.FileNames = {"stale"};
  status.ClockYear = 1999;
  status.ClockMinute = 42;
  return status;
}

struct Parsed {
  bool ok;
  DeviceStatus status;
  RecordingNotices notices;
};

Parsed Parse(const std::vector<uint8_t>& bytes, uint8_t model) {
  // ok starts false and the status starts stale; the parser writes into parsed.status in place.
  Parsed parsed{false, StaleStatus(), {}};
  parsed.ok = ParseStatusRecord(bytes.data(), bytes.size(), model, parsed.notices, parsed.status);
  return parsed;
}

TEST(StatusRecordTest, OneProgramModel121HasNoAutomaticModeByte) {
  const auto p = Parse(Join({kProgramA1080p50, "02", "61 00", "22 62 00", kClock}), 121);
  ASSERT_TRUE(p.ok);
  const ProgramStatus& a = p.status.Programs[0];
  EXPECT_EQ(a.InputPresent, 1);
  EXPECT_EQ(a.InputLines, 1080);
  EXPECT_EQ(a.InputProgressive, 1);
  EXPECT_EQ(a.InputRate, 50);
  EXPECT_EQ(a.InputAc3, 0);
  EXPECT_EQ(a.UsbState, 2);
  // Model 121 carries one program, so the stale 777 in program B must survive.
  EXPECT_EQ(p.status.Programs[1].InputLines, 777);  // no program B on this model
  // Model 121 has no automatic-mode byte, yet the stale 9 is expected to become 0 rather than be
  // kept.
  EXPECT_EQ(p.status.AutoMode, 0);
  EXPECT_TRUE(p.status.FileListPresent);
  EXPECT_EQ(p.status.FileCount, 2);
  EXPECT_EQ(p.status.FileNames, (std::vector<std::string>{"a", "'b"}));
  EXPECT_EQ(JoinFileNames(p.status), "a_'b");
  EXPECT_EQ(p.status.ClockYear, 2024);
  EXPECT_EQ(p.status.ClockMonth, 5);
  EXPECT_EQ(p.status.ClockDay, 31);
  EXPECT_EQ(p.status.ClockHour, 23);
  EXPECT_EQ(p.status.ClockMinute, 59);
  EXPECT_EQ(p.status.ClockSecond, 9);
  EXPECT_TRUE(p.notices.boxes.empty());
}

TEST(StatusRecordTest, Model142ReportsTwoProgramsThenTheAutomaticMode) {
  const auto p =
      Parse(Join({"01 00 D0 02 00 19 01 01", "00 00 40 02 01 1E 00 00", "03", "00", kClock}), 142);
  ASSERT_TRUE(p.ok);
  // The first eight-byte block is program A and the second program B; then come automatic mode 3
  // and a file count of 0, which still means a list is present, unlike 255.
  EXPECT_EQ(p.status.Programs[0], (ProgramStatus{1, 720, 0, 25, 1, 1}));
  EXPECT_EQ(p.status.Programs[1], (ProgramStatus{0, 576, 1, 30, 0, 0}));
  EXPECT_EQ(p.status.AutoMode, 3);
  EXPECT_TRUE(p.status.FileListPresent);
  EXPECT_EQ(p.status.FileCount, 0);
  EXPECT_TRUE(p.status.FileNames.empty());
  EXPECT_EQ(p.status.ClockYear, 2024);
}

TEST(StatusRecordTest, FileCount255MeansNoListAndNoNames) {
  // A count of 255 reads no names, so the clock follows right after it; ClockSecond 9 shows it was
  // found there.
  const auto p = Parse(Join({kProgramA1080p50, "01", "FF", kClock}), 134);
  ASSERT_TRUE(p.ok);
  EXPECT_FALSE(p.status.FileListPresent);
  EXPECT_EQ(p.status.FileCount, 0);
  EXPECT_TRUE(p.status.FileNames.empty());
  EXPECT_EQ(p.status.ClockSecond, 9);
}

TEST(StatusRecordTest, RecordEndingAfterTheNamesLeavesTheClockAsItWas) {
  // The reply stops right after the one name; it is still accepted, and the clock keeps the stale
  // 1999 and 42.
  const auto p = Parse(Join({kProgramA1080p50, "02", "01", "78 00"}), 134);
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.status.FileNames, std::vector<std::string>{"x"});
  EXPECT_EQ(p.status.ClockYear, 1999);
  EXPECT_EQ(p.status.ClockMinute, 42);
}

TEST(StatusRecordTest, UnknownModelIsNoticedAndReadLikeAScheduleModel) {
  // Model 129 is unknown, yet the byte after the program is still read as automatic mode 4, and
  // exactly one notice is raised.
  const auto p = Parse(Join({kProgramA1080p50, "04", "FF"}), 129);
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.status.AutoMode, 4);
  ASSERT_EQ(p.notices.boxes.size(), 1u);
  EXPECT_EQ(p.notices.boxes[0].text, "UNDEFINED VALUE");
  EXPECT_EQ(p.notices.boxes[0].caption, "ERROR");
}

TEST(StatusRecordTest, NamesBeyondFiftyFourAreReadPastAndDropped) {
  std::vector<uint8_t> bytes = Join({kProgramA1080p50, "00", "37"});  // 55 names
  for (int k = 0; k < 55; ++k) {
    const std::string name = "f" + std::to_string(k);
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.push_back(0);
  }
  const auto clock = HexBytes(kClock);
  bytes.insert(bytes.end(), clock.begin(), clock.end());
  const auto p = Parse(bytes, 134);
  ASSERT_TRUE(p.ok);
  // The count is capped to 54 and the 55th name, f54, is still read past, which is why the clock
  // after it comes out as 2024.
  EXPECT_EQ(p.status.FileCount, 54);
  ASSERT_EQ(p.status.FileNames.size(), 54u);
  EXPECT_EQ(p.status.FileNames.back(), "f53");
  EXPECT_EQ(p.status.ClockYear, 2024);
}

TEST(StatusRecordTest, ReplyCutInsideAFieldIsRefusedAndChangesNothing) {
  const auto bytes = Join({"01 00 D0 02 00 19 01 01", "00 00 40 02 01 1E 00 00", "03", "02",
                           "61 62 00", "63 00", kClock});
  // kClock has seven bytes, so namesEnd is the length at which the reply stops right after the
  // last name.
  const size_t namesEnd = bytes.size() - 7;
  std::set<size_t> accepted;
  // Tries every prefix from empty up to one byte short of the whole reply; the full reply itself
  // is not tried.
  for (size_t length = 0; length < bytes.size(); ++length) {
    const std::vector<uint8_t> cut(bytes.begin(),
                                   bytes.begin() + static_cast<std::ptrdiff_t>(length));
    const auto p = Parse(cut, 142);
    if (p.ok) {
      accepted.insert(length);
    } else {
      // A refused prefix, including one that stops inside the clock, must leave every field as
      // StaleStatus set it.
      EXPECT_EQ(p.status, StaleStatus()) << "refused at " << length;
    }
  }
  // The only prefix accepted is the one ending right after the names; every cut inside a field is
  // refused.
  EXPECT_EQ(accepted, std::set<size_t>{namesEnd});
}

TEST(StatusRecordTest, AutomaticModeAboveFourHasNoText) {
  // Modes 0 to 4 have texts; 5, 6 and 255 give an empty string.
  const char* const kTexts[] = {"---", "MP", "MR", "AP", "AR", "", ""};
  for (uint8_t mode = 0; mode < 7; ++mode) {
    EXPECT_EQ(AutoModeText(mode), kTexts[mode]);
  }
  EXPECT_EQ(AutoModeText(255), "");
}

}  // namespace
