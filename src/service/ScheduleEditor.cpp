/*
 * Checks, places, removes and formats the play/record schedule entries held in DeviceConfig. Dates
 * travel packed as year, month and day, and times as minutes since midnight. AddScheduleEntry runs
 * Check and then inserts in start order. kFieldRules drives both the lookup of one field's rule
 * and the scan for the first fault, so a rule added there serves both. The column helpers turn the
 * weekday mask into one letter per day and back, using the language's day letters.
 */
#include "service/ScheduleEditor.h"

#include <cctype>
#include <cstdio>

#include "lang/Labels.h"
#include "service/Calendar.h"
#include "service/DecimalField.h"

namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr uint8_t kAllWeekdays = 0x7F;
constexpr uint32_t kPlayColour = 0x000080;
constexpr uint32_t kRecordColour = 0x800000;

// The year comes from the top 16 bits, and the month and day from the two bytes below it.
std::string DateText(uint32_t packed) {
  return CalendarDateText(static_cast<int>(packed >> 16), static_cast<int>((packed >> 8) & 0xFF),
                          static_cast<int>(packed & 0xFF));
}

std::string MinuteText(uint16_t minute) {
  char text[16];
  // 510 minutes gives "8:30"; the hour is not zero-padded.
  std::snprintf(text, sizeof text, "%d:%02d", minute / 60, minute % 60);
  return text;
}

bool IsCalendarDate(uint32_t packed) {
  // Repacking the unpacked fields proves each one is in range. kNoScheduleDate is excluded
  // outright because a packed 0 unpacks to year 0, which PackScheduleDate turns back into 0, so it
  // would otherwise match.
  return packed != kNoScheduleDate &&
         PackScheduleDate(static_cast<int>(packed >> 16), static_cast<int>((packed >> 8) & 0xFF),
                          static_cast<int>(packed & 0xFF)) == packed;
}

bool IsDayMinute(uint16_t minute) {
  return minute < kMinutesPerDay;
}

bool IsWeekdaySet(uint8_t weekdays) {
  // Only the low seven bits may be set, and at least one of them must be: 0x80 and 0 are both
  // refused.
  return (weekdays & ~kAllWeekdays) == 0 && (weekdays & kAllWeekdays) != 0;
}

// Lambdas without captures convert to plain function pointers, which lets kFieldRules be a
// constexpr table.
struct FieldRule {
  std::string_view field;
  bool (*allowed)(const ScheduleEntry&);
  const char* reason;
};

constexpr const char* kNoDateReason = "Enter a date of the calendar in the years 1 to 9999.";
constexpr const char* kNoMinuteReason = "Enter a minute of the day, 0 to 1439.";

// In ScheduleEntry's declared order.
constexpr FieldRule kFieldRules[] = {
    {"StartDate", [](const ScheduleEntry& e) { return IsCalendarDate(e.StartDate); },
     kNoDateReason},
    {"EndDate", [](const ScheduleEntry& e) { return IsCalendarDate(e.EndDate); }, kNoDateReason},
    {"StartMinute", [](const ScheduleEntry& e) { return IsDayMinute(e.StartMinute); },
     kNoMinuteReason},
    {"EndMinute", [](const ScheduleEntry& e) { return IsDayMinute(e.EndMinute); }, kNoMinuteReason},
    {"Weekdays", [](const ScheduleEntry& e) { return IsWeekdaySet(e.Weekdays); },
     "Enter weekday bits 0 (Sunday) to 6 (Monday), at least one."},
    {"Action",
     [](const ScheduleEntry& e) { return e.Action == kPlayAction || e.Action == kRecordAction; },
     "Enter 0 to play or 1 to record."},
};

std::optional<ScheduleFieldFault> Fault(const FieldRule& rule, const ScheduleEntry& entry) {
  if (rule.allowed(entry)) {
    return std::nullopt;
  }
  return ScheduleFieldFault{rule.field, rule.reason};
}

bool EndsBeforeStart(const ScheduleEntry& entry) {
  // Packed dates compare in calendar order because the year sits highest and the day lowest, so
  // plain integer comparison is enough.
  return entry.EndDate < entry.StartDate ||
         (entry.EndDate == entry.StartDate && entry.EndMinute < entry.StartMinute);
}

ScheduleRefusal Check(const DeviceConfig& config, const ScheduleEntry& entry) {
  // The order of the tests decides which refusal the user sees: an unreadable time is reported
  // before a full schedule or a missing weekday. Only the low seven weekday bits are looked at
  // here.
  if (!IsCalendarDate(entry.StartDate) || !IsCalendarDate(entry.EndDate) ||
      !IsDayMinute(entry.StartMinute) || !IsDayMinute(entry.EndMinute)) {
    return ScheduleRefusal::kInvalidTime;
  }
  if (EndsBeforeStart(entry)) {
    return ScheduleRefusal::kEndsBeforeStart;
  }
  // This test also keeps the count below kMaxScheduleEntries, so AddScheduleEntry can write the
  // new entry at index count.
  if (config.ScheduleCount >= static_cast<int32_t>(kMaxScheduleEntries)) {
    return ScheduleRefusal::kFull;
  }
  if ((entry.Weekdays & kAllWeekdays) == 0) {
    return ScheduleRefusal::kNoWeekday;
  }
  if (entry.FileName.empty()) {
    return ScheduleRefusal::kNoFileName;
  }
  return ScheduleRefusal::kNone;
}

bool StartsLater(const ScheduleEntry& held, const ScheduleEntry& entry) {
  // The test is strictly later, so a held entry with the same start is passed over and the new
  // entry lands after it.
  return held.StartDate > entry.StartDate ||
         (held.StartDate == entry.StartDate && held.StartMinute > entry.StartMinute);
}

}  // namespace

uint32_t PackScheduleDate(int year, int month, int day) {
  // DaysInMonth limits the day, so year 2023, month 2, day 29 gives kNoScheduleDate.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month)) {
    return kNoScheduleDate;
  }
  // Year 2024, month 5, day 1 packs to 0x07E80501.
  return static_cast<uint32_t>(year) << 16 | static_cast<uint32_t>(month) << 8 |
         static_cast<uint32_t>(day);
}

uint32_t ParseScheduleDate(std::string_view text, char separator) {
  const size_t first = text.find(separator);
  // Text with fewer than two separators is refused, so "2024/05" gives kNoScheduleDate. Everything
  // after the second separator goes to the day field.
  const size_t second = first == std::string_view::npos ? first : text.find(separator, first + 1);
  if (second == std::string_view::npos) {
    return kNoScheduleDate;
  }
  const int year = ReadDecimalField(text.substr(0, first), 4);
  const int month = ReadDecimalField(text.substr(first + 1, second - first - 1), 2);
  const int day = ReadDecimalField(text.substr(second + 1), 2);
  return PackScheduleDate(year, month, day);
}

uint16_t ParseScheduleMinute(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) {
    return kNoScheduleMinute;
  }
  const int hour = ReadDecimalField(text.substr(0, colon), 2);
  const std::string_view minutes = text.substr(colon + 1);
  // The minutes must be exactly two characters, so "8:5" and "8:005" are refused, while "08:30"
  // and "8:30" both give 510.
  const int minute = minutes.size() == 2 ? ReadDecimalField(minutes, 2) : -1;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59) {
    return kNoScheduleMinute;
  }
  return static_cast<uint16_t>(hour * 60 + minute);
}

std::string DescribeRefusal(ScheduleRefusal refusal) {
  switch (refusal) {
    case ScheduleRefusal::kNone:
      return "accepted";
    case ScheduleRefusal::kInvalidTime:
      return "the start or the end is not a valid date and time";
    case ScheduleRefusal::kEndsBeforeStart:
      return "the entry ends before it starts";
    case ScheduleRefusal::kFull:
      return "the schedule already holds " + std::to_string(kMaxScheduleEntries) + " entries";
    case ScheduleRefusal::kNoWeekday:
      return "no weekday is chosen";
    case ScheduleRefusal::kNoFileName:
      return "no file name is given";
  }
  // Reached only for a value outside the enumerators.
  return "refused";
}

ScheduleRefusal AddScheduleEntry(DeviceConfig& config, const ScheduleEntry& entry) {
  const ScheduleRefusal refusal = Check(config, entry);
  if (refusal != ScheduleRefusal::kNone) {
    return refusal;
  }
  const auto count = static_cast<size_t>(config.ScheduleCount);
  size_t at = 0;
  // Finds the first held entry that starts strictly later; the loop below shifts it and the
  // entries after it up by one. With starts 1, 3, 3, 5, a new entry starting at 3 gives at = 3.
  while (at < count && !StartsLater(config.Schedule[at], entry)) {
    ++at;
  }
  for (size_t k = count; k > at; --k) {
    config.Schedule[k] = config.Schedule[k - 1];
  }
  config.Schedule[at] = entry;
  ++config.ScheduleCount;
  return ScheduleRefusal::kNone;
}

std::optional<ScheduleFieldFault> ScheduleFieldFaultOf(const ScheduleEntry& entry,
                                                       std::string_view field) {
  for (const FieldRule& rule : kFieldRules) {
    if (rule.field == field) {
      // The first rule with a matching name decides. A field with no rule, such as the file name,
      // gives nullopt.
      return Fault(rule, entry);
    }
  }
  return std::nullopt;
}

std::optional<ScheduleFieldFault> FirstScheduleFieldFault(const ScheduleEntry& entry) {
  for (const FieldRule& rule : kFieldRules) {
    // The rules run in ScheduleEntry's declared order, so a StartDate fault is reported before a
    // Weekdays fault.
    if (auto fault = Fault(rule, entry)) {
      return fault;
    }
  }
  return std::nullopt;
}

// Going from the last entry down keeps the indexes of those still to be looked at valid.
bool DeleteScheduleEntries(DeviceConfig& config, const std::vector<bool>& selected) {
  bool removed = false;
  for (int32_t k = config.ScheduleCount - 1; k >= 0; --k) {
    const auto index = static_cast<size_t>(k);
    // With three entries and selected {false, true}, only index 1 is removed; index 2 lies past
    // the end of selected and stays.
    if (index >= selected.size() || !selected[index]) {
      continue;
    }
    for (size_t j = index; j + 1 < static_cast<size_t>(config.ScheduleCount); ++j) {
      config.Schedule[j] = config.Schedule[j + 1];
    }
    --config.ScheduleCount;
    // The freed slot past the new end is reset to a default entry, so no copy of a moved entry is
    // left behind.
    config.Schedule[static_cast<size_t>(config.ScheduleCount)] = ScheduleEntry{};
    removed = true;
  }
  return removed;
}

std::string WeekdayColumn(uint8_t weekdays, int languageIndex) {
  std::string text;
  for (int day = 0; day < kDayCount; ++day) {
    // Day 0 reads the highest of the seven bits (bit 6), and day 6 reads bit 0, so the mask 0x51
    // sets days 0, 2 and 6.
    const bool set = ((weekdays >> (kDayCount - 1 - day)) & 1) != 0;
    text += set ? GetDayLetter(languageIndex, day) : "-";
  }
  return text;
}

std::optional<uint8_t> ParseWeekdayColumn(std::string_view text, int languageIndex) {
  if (text.size() != static_cast<size_t>(kDayCount)) {
    return std::nullopt;
  }
  uint8_t weekdays = 0;
  for (int day = 0; day < kDayCount; ++day) {
    const char c = text[static_cast<size_t>(day)];
    if (c == '-') {
      continue;
    }
    const std::string letter = GetDayLetter(languageIndex, day);
    // A day whose letter in the language is not one character cannot be typed here, so text that
    // marks that day is refused.
    if (letter.size() != 1 || std::toupper(static_cast<unsigned char>(c)) !=
                                  std::toupper(static_cast<unsigned char>(letter[0]))) {
      return std::nullopt;
    }
    // This mirrors WeekdayColumn's bit order, so parsing its output gives back the same mask.
    weekdays |= static_cast<uint8_t>(1 << (kDayCount - 1 - day));
  }
  return weekdays;
}

std::array<std::string, kScheduleColumnCount> ScheduleCells(const ScheduleEntry& entry,
                                                            int languageIndex) {
  // Any action other than kPlayAction shows as "Rec".
  return {"",
          DateText(entry.StartDate),
          MinuteText(entry.StartMinute),
          DateText(entry.EndDate),
          MinuteText(entry.EndMinute),
          WeekdayColumn(entry.Weekdays, languageIndex),
          entry.Action == kPlayAction ? "Play" : "Rec",
          entry.FileName};
}

uint32_t ScheduleRowColour(const ScheduleEntry& entry) {
  // Likewise, any action other than play takes the record colour.
  return entry.Action == kPlayAction ? kPlayColour : kRecordColour;
}
