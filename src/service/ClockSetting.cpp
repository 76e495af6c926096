#include "service/ClockSetting.h"

#include <cstdio>

#include "lang/AddedTexts.h"
#include "lang/Placeholder.h"
#include "link/BoxCommands.h"

namespace {

// The schedule's own date form, so the box's dates read alike everywhere on the page.
std::string ClockText(const BoxClock& clock) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", clock.year, clock.month,
                clock.day, clock.hour, clock.minute, clock.second);
  return text;
}

}  // namespace

std::string SendBoxClock(CXmit& link, const BoxClock& clock, int languageIndex) {
  const AddedText outcome =
      SetBoxClock(link, clock) ? AddedText::kClockGiven : AddedText::kClockRefused;
  return ReplacePlaceholder(GetAddedText(languageIndex, outcome), "%1", ClockText(clock));
}

BoxClock ClockDialogStart(const DeviceStatus& status, const LocalTimeSource& now) {
  const BoxClock polled{status.ClockYear, status.ClockMonth,  status.ClockDay,
                        status.ClockHour, status.ClockMinute, status.ClockSecond};
  return IsValidLocalClock(polled) ? polled : now();
}
