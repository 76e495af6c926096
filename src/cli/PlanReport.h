#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/CliContext.h"
#include "plan/RecordChecks.h"
#include "record/DeviceConfig.h"

// The signal plan as the command line prints it, in English.

// "DVB-T 8 MHz QAM64 2/3 1/32", "DVB-C QAM256 6900 kBd", "IP".
std::string OutputText(const DeviceConfig& config);
// "474000 kHz (E21 +0 kHz)", "300000 kHz (outside the bands)".
std::string FrequencyText(const DeviceConfig& config, const SignalPlan& plan);
// "24.13 Mb/s", "no channel limit (IP output)", "unknown (a list holds no item)".
std::string CapacityText(const SignalPlan& plan);
// "13.3 Mb/s (55 %)"; the share only when the channel has a capacity.
std::string LoadText(const SignalPlan& plan);
// "error: <text>" or "warning: <text>".
std::string FindingLine(const PlanFinding& finding);

// The plan of one record with its programs and findings, its numbers in bits per second.
nlohmann::json PlanJson(const DeviceConfig& config, uint8_t modelCode, const SignalPlan& plan);

// Before config set and config put write: the errors of the plan of what will be written
// (corrected as a write corrects it), printed as warnings; with context.strictPlan they
// refuse the write instead, with kExitFailed. kExitDone when the write may go on.
int CheckPlanBeforeWrite(const CliContext& context, const DeviceConfig& config);
