#pragma once

#include <string>

#include "config/record/StatusRecord.h"
#include "service/PcClock.h"

class CXmit;

// Sends clock to the box (command 0xD0) and says in languageIndex what time the box was
// given, or that it refused it. A box that does not answer also latches the link failure, and
// the main window reconnects.
std::string SendBoxClock(CXmit& link, const BoxClock& clock, int languageIndex);

// The clock the clock dialog starts from: the box clock of the last status poll, or the
// PC's time while no poll has brought a clock that names a real local moment.
BoxClock ClockDialogStart(const DeviceStatus& status, const LocalTimeSource& now);
