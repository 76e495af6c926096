#pragma once

#include <string>
#include <vector>

#include "app/ProgramWide.h"

// How the window finds its box outside the demo: the given ports (--port) when there are
// any, else the system's USB serial ports; and where it learns at once of one appearing.
void SearchPorts(ProgramWide& program, const std::vector<std::string>& explicitPorts);
