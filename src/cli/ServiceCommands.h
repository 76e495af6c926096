#pragma once

#include <optional>
#include <string>

#include "cli/CliContext.h"

// status: polls the box's status and prints it.
int RunStatusCommand(CliContext& context, bool json);
// clock set: sends the PC's local time (when none is typed) or "YYYY-MM-DD HH:MM:SS".
int RunClockSetCommand(CliContext& context, const std::optional<std::string>& when);
// firmware list: every image in the folder with its family, release and digest check.
int RunFirmwareListCommand(const std::string& folder);
