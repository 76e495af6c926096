#pragma once

#include <string>

#include "link/Identify.h"

// " (a.b)": the connected box's versions. The models that show their release in tenths (121
// and 132) give no hardware version; every other model gives firmware and hardware version.
std::string BoxVersionText(const BoxIdentity& box);

// "Velmora 5.1" with the maker's mark, followed by the box's versions when one is connected
// and, in demo mode, by the demo mark in languageIndex, so nobody takes the demo for a real
// box.
std::string WindowTitle(const BoxIdentity* connectedBox, bool demo, int languageIndex);
