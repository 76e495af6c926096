#pragma once

#include <string>

// The converter's version, shown in its window title and by --version: "1.1". Set once, as
// NORVANE_VERSION in CMake.
std::string NorvaneVersionText();
