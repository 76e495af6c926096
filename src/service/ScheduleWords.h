#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A schedule entry's weekdays and action as a shell user types them.

// Weekdays, in English and in any case: the schedule list's seven places ("M-W---S") or the
// days' names joined by commas, short or whole ("Mon,Wed,Sun", "monday, friday"). The bits
// are ScheduleEntry's (bit 6 Monday ... bit 0 Sunday); nullopt for anything else.
std::optional<uint8_t> ParseTypedWeekdays(std::string_view typed);

// The forms ParseTypedWeekdays takes, for a refusal or a field's description.
std::string TypedWeekdayForms();

// The action: the command line's own "play" and "record" or the list's words for it ("Play",
// "Rec"), in any case; nullopt for anything else.
std::optional<uint8_t> ParseTypedAction(std::string_view typed);
// The forms ParseTypedAction takes, for a refusal.
constexpr const char* kTypedActionForms = "play, record, or the list's Play, Rec (in any case)";
