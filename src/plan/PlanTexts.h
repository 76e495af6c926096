#pragma once

#include <cstdint>
#include <string>

#include "plan/RecordChecks.h"

// The signal plan in words, in a language of the label table (the command line's is English).

// "24.13 Mb/s": bits per second in megabits, rounded half up to the given decimals.
std::string MbpsText(int64_t bitsPerSecond, int decimals);

// The line beside the output parameters: "E21 +0 kHz · channel 24.13 Mb/s · programs
// 12.6 Mb/s"; for IP output "IP: no channel limit · programs 12.6 Mb/s". The capacity has two
// decimals, the load one; a capacity the lists do not give shows as "?".
std::string PlanSummaryText(const SignalPlan& plan, int languageIndex);

// The channel part alone: "E21 +0 kHz", or the language's "no channel".
std::string PlanChannelText(const SignalPlan& plan, int languageIndex);

// One finding as a sentence of the language, without its level.
std::string PlanFindingText(const PlanFinding& finding, int languageIndex);
