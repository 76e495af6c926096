#include "service/ScheduleWords.h"

#include <gtest/gtest.h>

#include "service/ScheduleEditor.h"

namespace {

// Written by hand: bit 6 is Monday, bit 0 Sunday.
TEST(ScheduleWordsTest, WeekdaysByTheListsLettersOrByName) {
  const struct {
    const char* typed;
    std::optional<uint8_t> weekdays;
  } kCases[] = {
      {"M-W---S", 0x51},
      {"m-w---s", 0x51},
      {"-------", 0x00},
      {"Mon,Wed,Sun", 0x51},
      {"sun, mon ,WED", 0x51},
      {"Monday,Wednesday,Sunday", 0x51},
      {"Tue", 0x20},
      {"thursday", 0x08},
      {"Fri,Sat", 0x06},
      {"Mon,Tue,Wed,Thu,Fri,Sat,Sun", 0x7F},
      {"Mon,Mon", 0x40},
      {"", std::nullopt},
      {"Mon,", std::nullopt},
      {",Mon", std::nullopt},
      {"Mon,,Tue", std::nullopt},
      {"Mon Tue", std::nullopt},
      {"Mo", std::nullopt},
      {"Mondays", std::nullopt},
      {"L-M---D", std::nullopt},  // French letters: the command line speaks English
      {"MTWTFS", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(ParseTypedWeekdays(c.typed), c.weekdays);
  }
}

TEST(ScheduleWordsTest, TheActionByTheToolsWordsOrTheLists) {
  const struct {
    const char* typed;
    std::optional<uint8_t> action;
  } kCases[] = {
      {"play", kPlayAction},       {"Play", kPlayAction},  {"PLAY", kPlayAction},
      {"record", kRecordAction},   {"Rec", kRecordAction}, {"rec", kRecordAction},
      {"RECORD", kRecordAction},   {"", std::nullopt},     {"pla", std::nullopt},
      {"recording", std::nullopt}, {"0", std::nullopt},    {" play", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(ParseTypedAction(c.typed), c.action);
  }
}

}  // namespace
