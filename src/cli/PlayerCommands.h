#pragma once

#include <cstdint>
#include <string>

#include "cli/CliContext.h"

// The play, record and stop requests of command 0x30.
constexpr uint8_t kPlayAction = 1;
constexpr uint8_t kRecordAction = 2;
constexpr uint8_t kStopAction = 3;

// play, record, stop. A play file, when given, is written through the configuration first,
// as the page writes an edited play file before the action that follows it. A play file the
// box's status does not list is refused (exit 2, nothing sent but the status poll) unless
// force is set.
int RunPlayerCommand(CliContext& context, uint8_t action, const std::string& playFile, bool force);
