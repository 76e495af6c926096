#include "service/ClockSetting.h"

#include "link/BoxCommands.h"

void SetBoxClockFromPc(CXmit& link, const LocalTimeSource& now) {
  SetBoxClock(link, now());
}

BoxClock ClockDialogStart(const DeviceStatus& status, const LocalTimeSource& now) {
  const BoxClock polled{status.ClockYear, status.ClockMonth,  status.ClockDay,
                        status.ClockHour, status.ClockMinute, status.ClockSecond};
  return IsValidLocalClock(polled) ? polled : now();
}
