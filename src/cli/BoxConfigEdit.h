#pragma once

#include <functional>

#include "cli/CliContext.h"
#include "config/DeviceConfig.h"

// Reads the connected box's configuration (command 0x70) into config; on failure prints why
// and returns the exit code.
int ReadBoxConfig(CliContext& context, DeviceConfig& config);

// One change to the box's configuration as the page makes it: read, change, corrected and
// written (command 0x50), read back into held. change returns kExitDone to go on, or an exit
// code to stop with nothing written (it prints its own reason).
int EditBoxConfig(CliContext& context, const std::function<int(DeviceConfig&)>& change,
                  DeviceConfig& held);
