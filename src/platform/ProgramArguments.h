#pragma once

#include <string>
#include <vector>

// The command line as UTF-8 texts, the program's name first. On Windows main's argv is in the
// ANSI code page, so the arguments are taken from the wide command line instead.
std::vector<std::string> ProgramArguments(int argc, char** argv);
