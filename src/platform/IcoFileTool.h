#pragma once

#include <vector>

#include "platform/IcoFile.h"

// The main of a build tool that writes a program's icon pictures into the .ico file named by
// its one argument; prints why on failure and returns the exit code.
int WriteIcoFileFromTool(int argc, char** argv, const std::vector<IconPicture>& pictures);
