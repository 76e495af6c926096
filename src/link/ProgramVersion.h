#pragma once

#include <string>

// The configurator's version, shared by its window program, its command-line program and the
// simulated box, which all report it with --version.
constexpr int kProgramMajorVersion = 5;
constexpr int kProgramMinorVersion = 1;

// "5.1".
std::string ProgramVersionText();
