#pragma once

#include <string>
#include <vector>

#include "app/PortReasons.h"
#include "link/Identify.h"

// What the window says under the strip while no box is connected, one line each, in
// languageIndex: the ports the last attempt looked at, each with why no box was found on it,
// the permission hint when a port was refused for lack of permission, and how to start the
// demo (DemoHowToText; in demo mode: how to plug its box back in).
std::string WaitingHelpText(const std::vector<PortOutcome>& ports,
                            const std::vector<PortProblem>& problems, bool demo, int languageIndex);
