#pragma once

#include <string>

#include "cli/CliContext.h"

// edid: asks the box to program its HDMI EDID, as the page's "EDID Program" button does.
int RunEdidCommand(CliContext& context);
// logs save: copies the box's two logs into one file in folder (empty: the configurator's
// log folder) and prints the file's path, or with json what was copied.
int RunLogsSaveCommand(CliContext& context, const std::string& folder, bool json);
