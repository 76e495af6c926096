/*
 * Checks that ParseStatusRecord reads each model's reply layout into a DeviceStatus. StaleStatus
 * seeds the record the parser writes into, and Expected and WithClock build each wanted result
 * from that same stale base, so a field a reply leaves out must still hold its stale value. The
 * table kByModel pairs a model with a grouped hex reply, the full status expected and whether a
 * notice is due. The test feeds each row through ReplyBytes into the parser with a fresh stale
 * status and notice recorder, then compares field by field.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "config/HexBytes.h"
#include "record/StatusRecord.h"
#include "support/RecordingStatusStrip.h"

namespace {

// What a poll leaves behind, so that a field the reply does not carry shows as kept.
DeviceStatus StaleStatus() {
  DeviceStatus status;
  // Program B gets values no reply here produces, so a one-program model that leaves program B
  // alone can be told from one that overwrote it.
  status.Programs[1] = {7, 777, 7, 7, 7, 7};
  status.AutoMode = 9;
  status.FileListPresent = true;
  status.FileCount = 1;
  status.FileNames = {"stale"};
  // The clock is stale too because the 142, 143 and 129 rows end before any clock and expect these
  // values unchanged.
  status.ClockYear = 1999;
  status.ClockMonth = 12;
  status.ClockDay = 30;
  status.ClockHour = 11;
  status.ClockMinute = 42;
  status.ClockSecond = 1;
  return status;
}

// Takes the status by value and returns the changed copy, so a table row can wrap Expected(...) in
// it.
DeviceStatus WithClock(DeviceStatus status, uint16_t year, uint8_t month, uint8_t day, uint8_t hour,
                       uint8_t minute, uint8_t second) {
  status.ClockYear = year;
  status.ClockMonth = month;
  status.ClockDay = day;
  status.ClockHour = hour;
  status.ClockMinute = minute;
  status.ClockSecond = second;
  return status;
}

// Programs, automatic mode and file list of a reply; the clock is the stale one until
// WithClock replaces it.
DeviceStatus Expected(ProgramStatus a, ProgramStatus b, uint8_t autoMode, bool listPresent,
                      std::vector<std::string> names) {
  DeviceStatus status = StaleStatus();
  // Both programs are replaced; rows for one-program models pass kStaleB as b, so the stale
  // program B is what they expect.
  status.Programs = {a, b};
  status.AutoMode = autoMode;
  status.FileListPresent = listPresent;
  // The count is derived from the names, so a row cannot state a count that disagrees with them;
  // the 137 row, with no list, gets an empty vector and a count of 0.
  status.FileCount = static_cast<uint8_t>(names.size());
  status.FileNames = std::move(names);
  return status;
}

void ExpectProgram(const ProgramStatus& got, const ProgramStatus& want, const char* which) {
  // Labels any mismatch below with the program it belongs to.
  SCOPED_TRACE(which);
  EXPECT_EQ(got.InputPresent, want.InputPresent);
  EXPECT_EQ(got.InputLines, want.InputLines);
  EXPECT_EQ(got.InputProgressive, want.InputProgressive);
  EXPECT_EQ(got.InputRate, want.InputRate);
  EXPECT_EQ(got.InputAc3, want.InputAc3);
  EXPECT_EQ(got.UsbState, want.UsbState);
}

// Each field gets its own expectation, so a failure names every field that differs rather than one
// mismatch for the whole record.
void ExpectStatus(const DeviceStatus& got, const DeviceStatus& want) {
  ExpectProgram(got.Programs[0], want.Programs[0], "program A");
  ExpectProgram(got.Programs[1], want.Programs[1], "program B");
  EXPECT_EQ(got.AutoMode, want.AutoMode);
  EXPECT_EQ(got.FileListPresent, want.FileListPresent);
  EXPECT_EQ(got.FileCount, want.FileCount);
  EXPECT_EQ(got.FileNames, want.FileNames);
  EXPECT_EQ(got.ClockYear, want.ClockYear);
  EXPECT_EQ(got.ClockMonth, want.ClockMonth);
  EXPECT_EQ(got.ClockDay, want.ClockDay);
  EXPECT_EQ(got.ClockHour, want.ClockHour);
  EXPECT_EQ(got.ClockMinute, want.ClockMinute);
  EXPECT_EQ(got.ClockSecond, want.ClockSecond);
}

// One table row: the model number, the reply as grouped hex, the whole status expected afterwards,
// and whether exactly one notice is expected.
struct ByModel {
  uint8_t model;
  const char* reply;
  DeviceStatus expected;
  bool undefinedNotice;
};

// One reply per kind of model. Models 121 and 128 go straight from the program to the file
// count; 131 to 143 put the automatic-mode byte between them; 142 reports two programs.
// Each reply is laid out as: program(s) | automatic mode | file count | names | clock.
const ProgramStatus kStaleB = StaleStatus().Programs[1];
// Only the 129 row expects a notice, and it is still accepted and read with an automatic-mode byte
// after the program.
const ByModel kByModel[] = {
    {121, "01 00 38 04 01 32 00 02 |    | 02 | 61 00  62 00 | E8 07 05 1F 17 3B 09",
     WithClock(Expected({1, 1080, 1, 50, 0, 2}, kStaleB, 0, true, {"a", "b"}), 2024, 5, 31, 23, 59,
               9),
     false},
    {128, "01 00 D0 02 00 32 01 01 |    | 03 | 78 00  79 00  7A 00 | E9 07 01 02 03 04 05",
     WithClock(Expected({1, 720, 0, 50, 1, 1}, kStaleB, 0, true, {"x", "y", "z"}), 2025, 1, 2, 3, 4,
               5),
     false},
    {131, "00 00 40 02 00 19 00 00 | 01 | 01 | 63 00 | EA 07 0C 1F 00 00 3B",
     WithClock(Expected({0, 576, 0, 25, 0, 0}, kStaleB, 1, true, {"c"}), 2026, 12, 31, 0, 0, 59),
     false},
    {137, "01 00 38 04 01 3C 01 02 | 02 | FF | | E8 07 02 1D 0C 1E 00",
     WithClock(Expected({1, 1080, 1, 60, 1, 2}, kStaleB, 2, false, {}), 2024, 2, 29, 12, 30, 0),
     false},
    {142, "01 00 D0 02 01 32 00 01  00 00 E0 01 00 1E 01 02 | 03 | 00 | |",
     Expected({1, 720, 1, 50, 0, 1}, {0, 480, 0, 30, 1, 2}, 3, true, {}), false},
    {143, "01 00 38 04 00 19 01 00 | 04 | 01 | 64 2E 74 73 00 |",
     Expected({1, 1080, 0, 25, 1, 0}, kStaleB, 4, true, {"d.ts"}), false},
    {129, "01 00 38 04 01 32 00 00 | 02 | 00 | |",
     Expected({1, 1080, 1, 50, 0, 0}, kStaleB, 2, true, {}), true},
};

// Drops the '|' group separators and passes the blanks on to HexBytes as they stand, so an empty
// group such as "|    |" adds no bytes.
std::vector<uint8_t> ReplyBytes(std::string_view grouped) {
  std::string hex;
  for (char c : grouped) {
    if (c != '|') {
      hex += c;
    }
  }
  return HexBytes(hex);
}

TEST(StatusRecordByModelTest, EachModelReadsItsOwnReplyShape) {
  for (const auto& c : kByModel) {
    SCOPED_TRACE(testing::Message() << "model " << static_cast<int>(c.model));
    const auto bytes = ReplyBytes(c.reply);
    // A fresh stale status for each row, so one row's result never leaks into the next.
    DeviceStatus status = StaleStatus();
    RecordingNotices notices;
    const bool accepted = ParseStatusRecord(bytes.data(), bytes.size(), c.model, notices, status);
    EXPECT_TRUE(accepted);
    // A refused reply skips the field checks, which would otherwise all fail against the stale
    // status.
    if (!accepted) {
      continue;
    }
    ExpectStatus(status, c.expected);
    // Each recorded notice adds one entry to boxes, so the count is 0 or 1.
    EXPECT_EQ(notices.boxes.size(), c.undefinedNotice ? 1u : 0u);
  }
}

}  // namespace
