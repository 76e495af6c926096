#pragma once

#include <functional>

#include "link/BoxCommands.h"

// The PC's local date and time in the box's clock layout. Callers take it through a source
// so that a test can fix the moment.
using LocalTimeSource = std::function<BoxClock()>;
BoxClock PcLocalTime();

// True when the clock names a moment that exists in local time: a real calendar day, hour
// 0 to 23, minute and second 0 to 59, and not a time skipped by a daylight-saving change.
bool IsValidLocalClock(const BoxClock& clock);
