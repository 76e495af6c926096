/*
 * Leap years, month lengths and the year-first date text of the Gregorian calendar.
 */
#include "service/Calendar.h"

#include <cstdio>

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // month must be 1 to 12, as it indexes the table; February 2024 gives 29.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::string CalendarDateText(int year, int month, int day) {
  char text[24];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", year, month, day);
  return text;
}
