/*
 * Formats box clocks as text, reads them from a status poll, sends them to the box and chooses the
 * clock dialog's starting moment.
 */
#include "service/ClockSetting.h"

#include <cstdio>

#include "lang/AddedTexts.h"
#include "lang/Placeholder.h"
#include "link/BoxCommands.h"
#include "service/Calendar.h"

std::string BoxClockText(const BoxClock& clock) {
  char time[16];
  // The leading space parts the time from the date: "2026/12/18" then " 07:30:00".
  std::snprintf(time, sizeof time, " %02d:%02d:%02d", clock.hour, clock.minute, clock.second);
  return CalendarDateText(clock.year, clock.month, clock.day) + time;
}

BoxClock PolledClock(const DeviceStatus& status) {
  return {status.ClockYear, status.ClockMonth,  status.ClockDay,
          status.ClockHour, status.ClockMinute, status.ClockSecond};
}

std::string SendBoxClock(CXmit& link, const BoxClock& clock, int languageIndex) {
  const AddedText outcome =
      SetBoxClock(link, clock) ? AddedText::kClockGiven : AddedText::kClockRefused;
  // The message names the clock that was sent, whether the box took it or not.
  return ReplacePlaceholder(GetAddedText(languageIndex, outcome), "%1", BoxClockText(clock));
}

BoxClock ClockDialogStart(const DeviceStatus& status, const LocalTimeSource& now) {
  const BoxClock polled = PolledClock(status);
  return IsValidLocalClock(polled) ? polled : now();
}
