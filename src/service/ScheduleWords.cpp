/*
 * Turns a user's typed weekdays and action words into schedule bits and action codes. Weekdays are
 * tried first as the list's seven-place column, then as comma-separated day names matched in any
 * case against both name tables. TypedWeekdayForms builds the help text from those same tables.
 */
#include "service/ScheduleWords.h"

#include <array>
#include <cctype>
#include <utility>

#include "lang/Labels.h"
#include "service/ScheduleEditor.h"

namespace {

constexpr int kEnglish = 0;
// All seven day bits set, so the help text's column shows every day's letter.
constexpr uint8_t kEveryDay = 0x7F;

// Monday first, as the list's places and the day letters go.
constexpr std::array<std::string_view, kDayCount> kShortNames = {"Mon", "Tue", "Wed", "Thu",
                                                                 "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, kDayCount> kWholeNames = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// Strips spaces only, not tabs; an empty or all-space text gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) {
    return {};
  }
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (size_t k = 0; k < a.size(); ++k) {
    if (std::tolower(static_cast<unsigned char>(a[k])) !=
        std::tolower(static_cast<unsigned char>(b[k]))) {
      return false;
    }
  }
  return true;
}

std::optional<int> DayOfName(std::string_view name) {
  for (int day = 0; day < kDayCount; ++day) {
    if (SameLetters(name, kShortNames[static_cast<size_t>(day)]) ||
        SameLetters(name, kWholeNames[static_cast<size_t>(day)])) {
      return day;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<uint8_t> ParseTypedWeekdays(std::string_view typed) {
  typed = Trimmed(typed);
  if (const auto column = ParseWeekdayColumn(typed, kEnglish)) {
    return column;
  }
  uint8_t weekdays = 0;
  while (true) {
    const size_t comma = typed.find(',');
    // With no comma left, substr takes the whole rest. An empty piece, as from "Mon,,Tue" or a
    // trailing comma, names no day and refuses the whole text.
    const std::optional<int> day = DayOfName(Trimmed(typed.substr(0, comma)));
    if (!day) {
      return std::nullopt;
    }
    // Monday (day 0) sets bit 6 and Sunday (day 6) bit 0, so "Mon,Wed,Sun" gives 64 + 16 + 1 =
    // 0x51; a repeated day changes nothing.
    weekdays |= static_cast<uint8_t>(1 << (kDayCount - 1 - *day));
    if (comma == std::string_view::npos) {
      return weekdays;
    }
    typed.remove_prefix(comma + 1);
  }
}

std::string TypedWeekdayForms() {
  std::string names;
  for (const std::string_view name : kShortNames) {
    names += std::string(names.empty() ? "" : ", ") + std::string(name);
  }
  return "seven places, each its weekday's letter of " + WeekdayColumn(kEveryDay, kEnglish) +
         " or - (M-W---S), or day names of " + names +
         " or Monday to Sunday, joined by commas (Mon,Wed,Sun)";
}

std::optional<uint8_t> ParseTypedAction(std::string_view typed) {
  // Each action is accepted by its command word or by the seventh list cell of an entry holding
  // that action; the typed text is compared whole and untrimmed.
  for (const auto& [action, word] : {std::pair{kPlayAction, "play"}, {kRecordAction, "record"}}) {
    ScheduleEntry listed;
    listed.Action = action;
    if (SameLetters(typed, word) || SameLetters(typed, ScheduleCells(listed, kEnglish)[6])) {
      return action;
    }
  }
  return std::nullopt;
}
