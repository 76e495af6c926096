#pragma once

#include <string>
#include <vector>

#include "link/Identify.h"

// What the window says under the strip while no box is connected, one line each.
constexpr const char* kPortsLookedAtText = "Looking for the box on: ";
constexpr const char* kNoPortFoundText =
    "No USB serial port found: connect the box with its USB cable and switch it on.";
constexpr const char* kDemoHowToText =
    "No box at hand? Start the program as \"velmora --demo\" to try it with a simulated box.";
constexpr const char* kDemoUnpluggedText =
    "The demo's simulated box is unplugged: send this program SIGUSR2 to plug it back in.";

// The ports the last attempt looked at, the permission hint when a port was refused for lack
// of permission, and how to start the demo (in demo mode: how to plug its box back in).
std::string WaitingHelpText(const std::vector<std::string>& ports,
                            const std::vector<PortProblem>& problems, bool demo);
