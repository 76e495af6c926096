#pragma once

// Gregorian calendar rules, extended to every year a date field can hold.

// Every fourth year, but of the century years only every fourth: 2000 is, 1900 is not.
bool IsLeapYear(int year);

// 28 to 31; month counts from 1.
int DaysInMonth(int year, int month);
