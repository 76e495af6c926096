#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/DeviceConfig.h"

// The play/record schedule's rules without a window: which new entries are taken, where
// they go, how rows are removed and how an entry is shown. The settings page and the
// command-line tool both edit the schedule through these.

// A date or minute that could not be read; never a valid packed date or minute.
constexpr uint32_t kNoScheduleDate = 0;
constexpr uint16_t kNoScheduleMinute = 0xFFFF;

// The two actions the editor writes.
constexpr uint8_t kPlayAction = 0;
constexpr uint8_t kRecordAction = 1;

// year << 16 | month << 8 | day, or kNoScheduleDate when it is not a calendar date of the
// years 1 to 9999.
uint32_t PackScheduleDate(int year, int month, int day);
// "2024/05/01" with the given separator; kNoScheduleDate when it is not one.
uint32_t ParseScheduleDate(std::string_view text, char separator);
// "8:30" or "08:30"; kNoScheduleMinute when it is not a time of day.
uint16_t ParseScheduleMinute(std::string_view text);

enum class ScheduleRefusal {
  kNone,
  kInvalidTime,  // a date or time that could not be read
  kEndsBeforeStart,
  kFull,
  kNoWeekday,
  kNoFileName,
};

// Why the entry is refused, for a user: "the entry ends before it starts".
std::string DescribeRefusal(ScheduleRefusal refusal);

// Takes a new entry into the schedule, kept sorted by start date and minute; an entry that
// starts when an existing one does goes after it. A refused entry changes nothing. An end
// equal to the start is a valid (empty) window.
ScheduleRefusal AddScheduleEntry(DeviceConfig& config, const ScheduleEntry& entry);

// A field of a held entry that the editor could not have written: its ScheduleEntry name
// ("Weekdays") and, in the page's manner, what it may hold.
struct ScheduleFieldFault {
  std::string_view field;
  std::string reason;
};

// The editor's rules for what one field of an entry may hold, by the field's name: a date of
// the calendar in the years 1 to 9999, a minute of the day, weekday bits of the seven days
// with at least one set, play or record. nullopt when the value is allowed or the field
// (the file name) has no such rule.
std::optional<ScheduleFieldFault> ScheduleFieldFaultOf(const ScheduleEntry& entry,
                                                       std::string_view field);
// The same rules over every field in the entry's declared order: the first that fails.
std::optional<ScheduleFieldFault> FirstScheduleFieldFault(const ScheduleEntry& entry);

// Removes the entries whose index is marked in selected (indexes past its end are kept);
// true when at least one was removed. The others keep their order.
bool DeleteScheduleEntries(DeviceConfig& config, const std::vector<bool>& selected);

// The seven weekday letters of a mask in a language, Monday first, "-" for a day not set:
// "M-W---S" in English, "L-M---D" in French.
std::string WeekdayColumn(uint8_t weekdays, int languageIndex);
// The reverse, for typed text: each place holds "-" or that day's letter in the language
// (either case); nullopt for anything else.
std::optional<uint8_t> ParseWeekdayColumn(std::string_view text, int languageIndex);

constexpr size_t kScheduleColumnCount = 8;
// The list's cells of an entry: an empty first column, then start date and time, end date
// and time, weekdays, "Play" or "Rec", and the file name.
std::array<std::string, kScheduleColumnCount> ScheduleCells(const ScheduleEntry& entry,
                                                            int languageIndex);
// The text colour of an entry's row as 0xRRGGBB: dark blue to play, dark red to record.
uint32_t ScheduleRowColour(const ScheduleEntry& entry);
