#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Weekdays as a shell user types them, in English and in any case: the schedule list's seven
// places ("M-W---S") or the days' names joined by commas, short or whole ("Mon,Wed,Sun",
// "monday, friday"). The bits are ScheduleEntry's (bit 6 Monday ... bit 0 Sunday); nullopt
// for anything else.
std::optional<uint8_t> ParseTypedWeekdays(std::string_view typed);

// The forms ParseTypedWeekdays takes, for a refusal or a field's description.
std::string TypedWeekdayForms();
