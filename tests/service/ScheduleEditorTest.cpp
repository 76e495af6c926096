#include "service/ScheduleEditor.h"

#include <gtest/gtest.h>

namespace {

constexpr uint8_t kEveryDay = 0x7F;

ScheduleEntry Entry(const char* start, const char* startTime, const char* end, const char* endTime,
                    const std::string& file = "a.ts", uint8_t weekdays = kEveryDay) {
  ScheduleEntry entry;
  entry.StartDate = ParseScheduleDate(start, '/');
  entry.StartMinute = ParseScheduleMinute(startTime);
  entry.EndDate = ParseScheduleDate(end, '/');
  entry.EndMinute = ParseScheduleMinute(endTime);
  entry.Weekdays = weekdays;
  entry.FileName = file;
  return entry;
}

std::vector<std::string> Files(const DeviceConfig& config) {
  std::vector<std::string> files;
  for (int k = 0; k < config.ScheduleCount; ++k) {
    files.push_back(config.Schedule[static_cast<size_t>(k)].FileName);
  }
  return files;
}

using Names = std::vector<std::string>;

TEST(ScheduleEditorTest, DatesAndTimesAreReadOnlyWhenTheyAreReal) {
  EXPECT_EQ(ParseScheduleDate("2024/05/01", '/'), 0x07E80501u);
  EXPECT_EQ(ParseScheduleDate("2024-5-1", '-'), 0x07E80501u);
  EXPECT_EQ(ParseScheduleDate("2024/02/29", '/'), 0x07E8021Du);
  EXPECT_EQ(ParseScheduleMinute("00:00"), 0);
  EXPECT_EQ(ParseScheduleMinute("1:15"), 75);
  EXPECT_EQ(ParseScheduleMinute("23:59"), 1439);
  for (const char* bad : {"2023/02/29", "2024/13/01", "2024/04/31", "2024/05", "", "2024/05/01x",
                          "0/01/01", "2024-05-01"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ParseScheduleDate(bad, '/'), kNoScheduleDate);
  }
  for (const char* bad : {"24:00", "12:60", "7:5", "ab:cd", "", "12", "-1:30", "123:00"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ParseScheduleMinute(bad), kNoScheduleMinute);
  }
}

// Each month's last day, written by hand, in a common year, a leap year, a century year that
// is not a leap year and one that is: that day is taken, the next one refused.
TEST(ScheduleEditorTest, TheLastDayOfEveryMonthIsTheLastTaken) {
  const struct {
    int year;
    int lastDays[12];
  } kYears[] = {
      {2023, {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
      {2024, {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
      {1900, {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
      {2000, {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
  };
  for (const auto& y : kYears) {
    for (int month = 1; month <= 12; ++month) {
      const int last = y.lastDays[month - 1];
      SCOPED_TRACE(std::to_string(y.year) + "/" + std::to_string(month));
      const std::string prefix = std::to_string(y.year) + "/" + std::to_string(month) + "/";
      EXPECT_EQ(ParseScheduleDate(prefix + std::to_string(last), '/'),
                static_cast<uint32_t>(y.year << 16 | month << 8 | last));
      EXPECT_EQ(ParseScheduleDate(prefix + std::to_string(last + 1), '/'), kNoScheduleDate);
    }
  }
}

// Held entries the editor could not have written, field by field, in the entry's order.
TEST(ScheduleEditorTest, FieldsTheEditorCouldNotHaveWrittenAreNamed) {
  ScheduleEntry good;
  good.StartDate = 0x07E8081F;  // 2024/08/31
  good.EndDate = 0x07E80901;
  good.StartMinute = 0;
  good.EndMinute = 1439;
  good.Weekdays = 0x7F;
  good.Action = kRecordAction;
  EXPECT_FALSE(FirstScheduleFieldFault(good).has_value());
  const struct {
    const char* why;
    void (*spoil)(ScheduleEntry&);
    const char* field;
  } kCases[] = {
      {"no date", [](ScheduleEntry& e) { e.StartDate = 0; }, "StartDate"},
      {"day 31 of September", [](ScheduleEntry& e) { e.EndDate = 0x07E8091F; }, "EndDate"},
      {"year 10000", [](ScheduleEntry& e) { e.EndDate = 0x27100101; }, "EndDate"},
      {"minute 1440", [](ScheduleEntry& e) { e.StartMinute = 1440; }, "StartMinute"},
      {"end minute 1440", [](ScheduleEntry& e) { e.EndMinute = 1440; }, "EndMinute"},
      {"an eighth day bit", [](ScheduleEntry& e) { e.Weekdays = 200; }, "Weekdays"},
      {"no day", [](ScheduleEntry& e) { e.Weekdays = 0; }, "Weekdays"},
      {"action 2", [](ScheduleEntry& e) { e.Action = 2; }, "Action"},
      {"two faults", [](ScheduleEntry& e) { e.Action = 9, e.EndMinute = 1440; }, "EndMinute"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    ScheduleEntry spoilt = good;
    c.spoil(spoilt);
    const auto fault = FirstScheduleFieldFault(spoilt);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->field, c.field);
    EXPECT_TRUE(ScheduleFieldFaultOf(spoilt, c.field).has_value());
    EXPECT_FALSE(ScheduleFieldFaultOf(spoilt, "FileName").has_value());
  }
}

TEST(ScheduleEditorTest, EntriesAreKeptInStartOrderWhateverOrderTheyCome) {
  DeviceConfig config;
  ASSERT_EQ(AddScheduleEntry(config, Entry("2024/05/02", "10:00", "2024/05/02", "11:00", "c")),
            ScheduleRefusal::kNone);
  ASSERT_EQ(AddScheduleEntry(config, Entry("2024/05/01", "22:00", "2024/05/02", "01:00", "a")),
            ScheduleRefusal::kNone);
  ASSERT_EQ(AddScheduleEntry(config, Entry("2024/05/02", "08:30", "2024/05/02", "09:00", "b")),
            ScheduleRefusal::kNone);
  EXPECT_EQ(Files(config), (Names{"a", "b", "c"}));
}

// Two entries that start together stay in the order they were added.
TEST(ScheduleEditorTest, EntryStartingWithAnExistingOneGoesAfterIt) {
  DeviceConfig config;
  for (const char* file : {"first", "second", "third"}) {
    ASSERT_EQ(AddScheduleEntry(config, Entry("2024/05/01", "20:00", "2024/05/01", "21:00", file)),
              ScheduleRefusal::kNone);
  }
  ASSERT_EQ(AddScheduleEntry(config, Entry("2024/05/01", "19:59", "2024/05/01", "21:00", "early")),
            ScheduleRefusal::kNone);
  EXPECT_EQ(Files(config), (Names{"early", "first", "second", "third"}));
}

TEST(ScheduleEditorTest, InvalidEntriesAreRefusedAndChangeNothing) {
  struct Case {
    const char* why;
    ScheduleEntry entry;
    ScheduleRefusal want;
  };
  const Case cases[] = {
      {"ends a minute before it starts", Entry("2024/05/01", "20:00", "2024/05/01", "19:59"),
       ScheduleRefusal::kEndsBeforeStart},
      {"ends the day before", Entry("2024/05/02", "08:00", "2024/05/01", "09:00"),
       ScheduleRefusal::kEndsBeforeStart},
      {"ends the month before", Entry("2024/05/01", "08:00", "2024/04/30", "09:00"),
       ScheduleRefusal::kEndsBeforeStart},
      {"no weekday", Entry("2024/05/01", "08:00", "2024/05/01", "09:00", "a.ts", 0),
       ScheduleRefusal::kNoWeekday},
      {"only the unused top bit", Entry("2024/05/01", "08:00", "2024/05/01", "09:00", "a.ts", 0x80),
       ScheduleRefusal::kNoWeekday},
      {"no file", Entry("2024/05/01", "08:00", "2024/05/01", "09:00", ""),
       ScheduleRefusal::kNoFileName},
      {"start time unreadable", Entry("2024/05/01", "8h", "2024/05/01", "09:00"),
       ScheduleRefusal::kInvalidTime},
      {"end time unreadable", Entry("2024/05/01", "08:00", "2024/05/01", "25:00"),
       ScheduleRefusal::kInvalidTime},
      {"end date unreadable", Entry("2024/05/01", "08:00", "2024/05/32", "09:00"),
       ScheduleRefusal::kInvalidTime},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    DeviceConfig config;
    ASSERT_EQ(AddScheduleEntry(config, Entry("2024/01/01", "00:00", "2024/01/01", "00:00", "x")),
              ScheduleRefusal::kNone);
    const DeviceConfig before = config;
    EXPECT_EQ(AddScheduleEntry(config, c.entry), c.want);
    EXPECT_EQ(config, before);
  }
}

TEST(ScheduleEditorTest, EndOnTheStartMinuteOrOnALaterDayIsAccepted) {
  DeviceConfig config;
  EXPECT_EQ(AddScheduleEntry(config, Entry("2024/05/01", "20:00", "2024/05/02", "06:00")),
            ScheduleRefusal::kNone);
  EXPECT_EQ(AddScheduleEntry(config, Entry("2024/05/01", "20:00", "2024/05/01", "20:00")),
            ScheduleRefusal::kNone);
  EXPECT_EQ(config.ScheduleCount, 2);
}

TEST(ScheduleEditorTest, EleventhEntryIsRefused) {
  DeviceConfig config;
  for (int k = 0; k < 10; ++k) {
    ASSERT_EQ(AddScheduleEntry(config, Entry("2024/05/01", "08:00", "2024/05/01", "09:00")),
              ScheduleRefusal::kNone);
  }
  EXPECT_EQ(AddScheduleEntry(config, Entry("2024/05/01", "08:00", "2024/05/01", "09:00")),
            ScheduleRefusal::kFull);
  EXPECT_EQ(config.ScheduleCount, 10);
  EXPECT_EQ(DescribeRefusal(ScheduleRefusal::kFull), "the schedule already holds 10 entries");
}

TEST(ScheduleEditorTest, DeletingRowsTwoAndFiveOfSevenKeepsTheOthersInOrder) {
  DeviceConfig config;
  for (const char* time : {"01:00", "02:00", "03:00", "04:00", "05:00", "06:00", "07:00"}) {
    ASSERT_EQ(AddScheduleEntry(config, Entry("2024/05/01", time, "2024/05/01", "23:00", time)),
              ScheduleRefusal::kNone);
  }
  EXPECT_TRUE(DeleteScheduleEntries(config, {false, true, false, false, true, false, false}));
  EXPECT_EQ(Files(config), (Names{"01:00", "03:00", "04:00", "06:00", "07:00"}));
  EXPECT_FALSE(DeleteScheduleEntries(config, {false, false}));
  EXPECT_EQ(config.ScheduleCount, 5);
}

TEST(ScheduleEditorTest, WeekdayColumnUsesTheLanguagesLettersBothWays) {
  const uint8_t mondayWednesdaySunday = 0x40 | 0x10 | 0x01;
  EXPECT_EQ(WeekdayColumn(mondayWednesdaySunday, 0), "M-W---S");
  EXPECT_EQ(WeekdayColumn(mondayWednesdaySunday, 1), "L-M---D");
  EXPECT_EQ(WeekdayColumn(kEveryDay, 0), "MTWTFSS");
  EXPECT_EQ(WeekdayColumn(0, 0), "-------");
  EXPECT_EQ(ParseWeekdayColumn("M-W---S", 0), mondayWednesdaySunday);
  EXPECT_EQ(ParseWeekdayColumn("m-w---s", 0), mondayWednesdaySunday);
  EXPECT_EQ(ParseWeekdayColumn("L-M---D", 1), mondayWednesdaySunday);
  EXPECT_EQ(ParseWeekdayColumn("-----S-", 0), 0x02);
  for (const char* bad : {"L-M---D", "MTWTFS", "MTWTFSSS", "W-M---S", "M W   S"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ParseWeekdayColumn(bad, 0), std::nullopt);
  }
}

TEST(ScheduleEditorTest, CellsShowDatesMinutesDaysActionAndFile) {
  ScheduleEntry entry = Entry("2024/05/01", "1:15", "2025/12/31", "0:00", "night.ts", 0x51);
  EXPECT_EQ(ScheduleCells(entry, 0),
            (std::array<std::string, kScheduleColumnCount>{"", "2024/05/01", "1:15", "2025/12/31",
                                                           "0:00", "M-W---S", "Play", "night.ts"}));
  EXPECT_EQ(ScheduleRowColour(entry), 0x000080u);
  for (const uint8_t action : {1, 2, 255}) {
    entry.Action = action;
    EXPECT_EQ(ScheduleCells(entry, 0)[6], "Rec");
    EXPECT_EQ(ScheduleRowColour(entry), 0x800000u);
  }
}

}  // namespace
