/*
 * Checks DiffConfigs, which compares two configurations as a given model's record would carry
 * them. Lines turns each difference into "field: a -> b", using DifferenceSideText for each side.
 * Fields are reported in declared order. Schedule entries up to each side's count are matched by
 * content, not by slot, so reordering is no difference and a removal is one entry. Fields the
 * model's record does not carry are never reported.
 */
#include "record/ConfigDiff.h"

#include <gtest/gtest.h>

#include <functional>

#include "record/FactoryConfig.h"

namespace {

ScheduleEntry Entry(uint16_t startMinute, const std::string& file) {
  ScheduleEntry entry;
  // Packs 2026, 12 and 24 into one number: 2026 << 16 is 132775936, plus 12 << 8 (3072) plus 24
  // gives 132779032, the StartDate in the expected lines.
  entry.StartDate = 2026u << 16 | 12u << 8 | 24u;
  entry.EndDate = 2026u << 16 | 12u << 8 | 26u;
  entry.StartMinute = startMinute;
  entry.EndMinute = 1380;
  entry.Weekdays = 0x7F;
  entry.Action = 1;
  entry.FileName = file;
  return entry;
}

// Only the first entries.size() slots are overwritten; later slots keep what they held, which the
// last case relies on.
void SetSchedule(DeviceConfig& config, const std::vector<ScheduleEntry>& entries) {
  config.ScheduleCount = static_cast<int32_t>(entries.size());
  std::copy(entries.begin(), entries.end(), config.Schedule.begin());
}

std::vector<std::string> Lines(const std::vector<ConfigDifference>& differences) {
  std::vector<std::string> lines;
  for (const auto& d : differences) {
    // An entry with no counterpart shows as "(none)" on the side that lacks it.
    lines.push_back(d.field + ": " + DifferenceSideText(d, d.a) + " -> " +
                    DifferenceSideText(d, d.b));
  }
  return lines;
}

const ScheduleEntry kMorning = Entry(480, "NEWS.TS");
const ScheduleEntry kNoon = Entry(720, "DEMO.TS");
const ScheduleEntry kEvening = Entry(1200, "CONCERT.TS");

TEST(ConfigDiffTest, FieldsAndScheduleEntries) {
  using Change = std::function<void(DeviceConfig&, DeviceConfig&)>;
  const struct {
    const char* why;
    Change change;
    std::vector<std::string> lines;
  } kCases[] = {
      {"equal", [](DeviceConfig&, DeviceConfig&) {}, {}},
      {"one field",
       [](DeviceConfig& a, DeviceConfig& b) {
         a.Programs[0].Lcn = 1;
         b.Programs[0].Lcn = 77;
       },
       {"Programs[0].Lcn: 1 -> 77"}},
      {"two fields in declared order",
       [](DeviceConfig& a, DeviceConfig& b) {
         a.FrequencyKHz = 474000;
         b.FrequencyKHz = 482000;
         b.Programs[0].Name = "Lobby";
         a.Programs[0].Name = "Bar";
       },
       {"FrequencyKHz: 474000 -> 482000", "Programs[0].Name: Bar -> Lobby"}},
      {"the first of three entries deleted is one entry, not three",
       [](DeviceConfig& a, DeviceConfig& b) {
         // NEWS.TS has no match in b and is reported at its index in a; the shifted NOON and
         // EVENING entries match by content and add nothing.
         SetSchedule(a, {kMorning, kNoon, kEvening});
         SetSchedule(b, {kNoon, kEvening});
       },
       {"ScheduleCount: 3 -> 2",
        "Schedule[0]: StartDate=132779032 EndDate=132779034 StartMinute=480 EndMinute=1380 "
        "Weekdays=127 Action=1 FileName=NEWS.TS -> (none)"}},
      {"the same entries in another order",
       [](DeviceConfig& a, DeviceConfig& b) {
         SetSchedule(a, {kMorning, kNoon});
         SetSchedule(b, {kNoon, kMorning});
       },
       {}},
      {"an entry changed stands against its new form",
       [](DeviceConfig& a, DeviceConfig& b) {
         SetSchedule(a, {kMorning, kNoon});
         SetSchedule(b, {kMorning, Entry(720, "OTHER.TS")});
       },
       {"Schedule[1]: StartDate=132779032 EndDate=132779034 StartMinute=720 EndMinute=1380 "
        "Weekdays=127 Action=1 FileName=DEMO.TS -> StartDate=132779032 EndDate=132779034 "
        "StartMinute=720 EndMinute=1380 Weekdays=127 Action=1 FileName=OTHER.TS"}},
      {"an entry added",
       [](DeviceConfig& a, DeviceConfig& b) {
         SetSchedule(a, {kMorning});
         SetSchedule(b, {kMorning, kEvening});
       },
       {"ScheduleCount: 1 -> 2",
        "Schedule[1]: (none) -> StartDate=132779032 EndDate=132779034 StartMinute=1200 "
        "EndMinute=1380 Weekdays=127 Action=1 FileName=CONCERT.TS"}},
      {"what lies beyond the count is no entry",
       [](DeviceConfig& a, DeviceConfig& b) {
         // Slot 1 differs, but both counts are 1, so it lies beyond the count and is not compared.
         SetSchedule(a, {kMorning, kNoon});
         SetSchedule(b, {kMorning, kEvening});
         a.ScheduleCount = 1;
         b.ScheduleCount = 1;
       },
       {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    // Both sides start from the same factory configuration, so only each case's change can show
    // up.
    DeviceConfig a = FactoryConfig(134);
    DeviceConfig b = FactoryConfig(134);
    c.change(a, b);
    EXPECT_EQ(Lines(DiffConfigs(a, b, 134)), c.lines);
  }
}

// A field the model's record does not carry is no difference: the box would never see it.
TEST(ConfigDiffTest, OnlyTheFieldsTheModelCarries) {
  // Model 121's record carries neither a schedule nor a second program, so both changes below give
  // no lines.
  DeviceConfig a = FactoryConfig(121);
  DeviceConfig b = FactoryConfig(121);
  SetSchedule(b, {kMorning});
  b.Programs[1].Lcn = a.Programs[1].Lcn + 1;
  EXPECT_EQ(Lines(DiffConfigs(a, b, 121)), std::vector<std::string>{});
}

}  // namespace
