#pragma once

#include "cli/CliContext.h"

// Lists the candidate ports and why a port would be skipped.
int RunPortsCommand(CliContext& context);
