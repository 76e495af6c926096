#pragma once

#include <string>

#include "record/StatusRecord.h"
#include "service/PcClock.h"

class CXmit;

// "2026/12/18 07:30:00", the box's clock in the form its dates take everywhere.
std::string BoxClockText(const BoxClock& clock);

// The box clock a status poll brought.
BoxClock PolledClock(const DeviceStatus& status);

// Sends clock to the box (command 0xD0) and says in languageIndex what time the box was
// given, or that it refused it. A box that does not answer also latches the link failure, and
// the main window reconnects.
std::string SendBoxClock(CXmit& link, const BoxClock& clock, int languageIndex);

// The clock the clock dialog starts from: the box clock of the last status poll, or the
// PC's time while no poll has brought a clock that names a real local moment.
BoxClock ClockDialogStart(const DeviceStatus& status, const LocalTimeSource& now);
