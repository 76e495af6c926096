#pragma once

#include "cli/CliContext.h"
#include "record/StatusRecord.h"

// Polls the connected box's status (command 0x40); on a failed poll or a reply that cannot
// be read, prints one line on stderr and returns false.
bool QueryBoxStatus(CliContext& context, DeviceStatus& status);
