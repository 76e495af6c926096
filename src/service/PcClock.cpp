#include "service/PcClock.h"

#include <ctime>

BoxClock PcLocalTime() {
  const time_t now = time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

// mktime moves a day past its month's end or an hour inside a skipped hour to another
// moment; a clock that comes back unchanged names a moment that exists.
bool IsValidLocalClock(const BoxClock& clock) {
  if (clock.year < 1900 || clock.month < 1 || clock.month > 12 || clock.day < 1 || clock.hour < 0 ||
      clock.hour > 23 || clock.minute < 0 || clock.minute > 59 || clock.second < 0 ||
      clock.second > 59) {
    return false;
  }
  std::tm t{};
  t.tm_year = clock.year - 1900;
  t.tm_mon = clock.month - 1;
  t.tm_mday = clock.day;
  t.tm_hour = clock.hour;
  t.tm_min = clock.minute;
  t.tm_sec = clock.second;
  t.tm_isdst = -1;
  if (mktime(&t) == static_cast<time_t>(-1)) {
    return false;
  }
  return t.tm_year == clock.year - 1900 && t.tm_mon == clock.month - 1 && t.tm_mday == clock.day &&
         t.tm_hour == clock.hour && t.tm_min == clock.minute;
}
