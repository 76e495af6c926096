/*
 * Turns "YYYY-MM-DD HH:MM:SS" into a BoxClock in two stages. First, ReadTriple splits each half at
 * its separator into three digit-only numbers. Then ClockFault checks those numbers against the
 * calendar and the box's ranges. If either stage fails, fault gets a one-line reason and no clock
 * is returned.
 */
#include "cli/TypedClock.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "service/Calendar.h"
#include "service/DecimalField.h"

namespace {

constexpr int kMaxClockYear = 0xFFFF;  // the clock layout's year has 16 bits
// Passed to ReadDecimalField as the longest field it reads. Nine digits, at most 999,999,999,
// still fit in an int.
constexpr size_t kMaxFieldDigits = 9;
constexpr const char* kExample = "2024-03-09 07:05:30";

// The three numbers of "a<separator>b<separator>c"; false unless each is digits only.
bool ReadTriple(std::string_view text, char separator, std::array<int, 3>& out) {
  for (size_t k = 0; k < out.size(); ++k) {
    // The first two numbers end at the next separator and the last one at the end of the text. So
    // "07:05:30:1" gives a last field of "30:1", which is refused as not digits.
    const size_t end = k + 1 < out.size() ? text.find(separator) : text.size();
    if (end == std::string_view::npos) {
      return false;
    }
    out[k] = ReadDecimalField(text.substr(0, end), kMaxFieldDigits);
    if (out[k] < 0) {
      return false;
    }
    // Drops each number along with its separator. For the last field it drops only the number,
    // which leaves the view empty.
    text.remove_prefix(k + 1 < out.size() ? end + 1 : end);
  }
  return true;
}

std::string OutOfRange(const char* field, int value, int last, int first = 0) {
  return "there is no " + std::string(field) + " " + std::to_string(value) + " (" +
         std::to_string(first) + " to " + std::to_string(last) + ")";
}

// Empty when the clock names a moment the box can hold, else why not.
std::string ClockFault(const BoxClock& c) {
  // Only upper bounds are checked for year, hour, minute and second. ReadTriple takes digits only,
  // so no field can be negative.
  if (c.year > kMaxClockYear) {
    return "the box's clock holds the years 0 to " + std::to_string(kMaxClockYear);
  }
  if (c.month < 1 || c.month > 12) {
    return OutOfRange("month", c.month, 12, 1);
  }
  // DaysInMonth takes the year, so day 29 of month 2 passes only in years for which it gives 29
  // days.
  const int days = DaysInMonth(c.year, c.month);
  if (c.day < 1 || c.day > days) {
    char month[32];
    std::snprintf(month, sizeof month, "%04d-%02d", c.year, c.month);
    return "there is no day " + std::to_string(c.day) + " in " + month + " (1 to " +
           std::to_string(days) + ")";
  }
  if (c.hour > 23) {
    return OutOfRange("hour", c.hour, 23);
  }
  if (c.minute > 59) {
    return OutOfRange("minute", c.minute, 59);
  }
  if (c.second > 59) {
    return OutOfRange("second", c.second, 59);
  }
  return {};
}

}  // namespace

std::optional<BoxClock> ParseTypedClock(const std::string& typed, std::string& fault) {
  const std::string_view text(typed);
  const size_t space = text.find(' ');
  std::array<int, 3> date{};
  std::array<int, 3> time{};
  if (space == std::string_view::npos || !ReadTriple(text.substr(0, space), '-', date) ||
      !ReadTriple(text.substr(space + 1), ':', time)) {
    fault = "\"" + typed + "\" is not a date and time like " + kExample;
    return std::nullopt;
  }
  const BoxClock clock{date[0], date[1], date[2], time[0], time[1], time[2]};
  if (const std::string reason = ClockFault(clock); !reason.empty()) {
    fault = "\"" + typed + "\": " + reason;
    return std::nullopt;
  }
  return clock;
}
