#pragma once

#include "cli/CliContext.h"

// Connects and prints what the box told about itself.
int RunIdentifyCommand(CliContext& context, bool json);
