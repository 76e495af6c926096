#pragma once

#include "config/record/StatusRecord.h"
#include "service/PcClock.h"

class CXmit;

// "Clock Set": the PC's local time, seconds included. The result is not looked at: a box
// that does not answer latches the link failure, and the main window reconnects.
void SetBoxClockFromPc(CXmit& link, const LocalTimeSource& now);

// The clock the clock dialog starts from: the box clock of the last status poll, or the
// PC's time while no poll has brought a clock that names a real local moment.
BoxClock ClockDialogStart(const DeviceStatus& status, const LocalTimeSource& now);
