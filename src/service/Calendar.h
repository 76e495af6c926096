#pragma once

#include <string>

// Gregorian calendar rules, extended to every year a date field can hold.

// Every fourth year, but of the century years only every fourth: 2000 is, 1900 is not.
bool IsLeapYear(int year);

// 28 to 31; month counts from 1.
int DaysInMonth(int year, int month);

// "2026/12/18": the box's dates read alike wherever they are shown (the schedule list, the
// clock, the command line's words).
std::string CalendarDateText(int year, int month, int day);
