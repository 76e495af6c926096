#pragma once

#include <optional>
#include <string>

#include "link/BoxCommands.h"

// A clock typed as "YYYY-MM-DD HH:MM:SS". A text of another form, or one that names no
// moment of the calendar the box's clock can hold (a 16-bit year, a real day of its month,
// hour 0 to 23, minute and second 0 to 59), gives nullopt and the reason in `fault`, so
// that a clock is refused before it reaches the box.
std::optional<BoxClock> ParseTypedClock(const std::string& typed, std::string& fault);
