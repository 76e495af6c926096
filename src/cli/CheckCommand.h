#pragma once

#include <optional>
#include <string>

#include "cli/CliContext.h"

// check: the signal plan of a configuration file, or of the connected box's configuration
// ("box", also when no operand is given): output, frequency with its channel, capacity, load,
// each program and every finding with its level. A file is read in the layout of modelCode,
// else in the layout it is a whole record of. Exit kExitDone when no error is found (warnings
// allowed), kExitFailed on an error, kExitUsage for a file refused (not readable, too long, not
// a whole record), kExitNoBox when the box does not answer.
int RunCheckCommand(CliContext& context, const std::string& operand, std::optional<int> modelCode,
                    bool json);
