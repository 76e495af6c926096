#pragma once

#include <string>

// The configurator's version, shared by its window program, its command-line program and the
// simulated box, which all report it with --version: "5.1". Set once, as the project's version
// in CMake.
std::string ProgramVersionText();
