#pragma once

#include <cstdint>
#include <string>

#include "link/Notices.h"

// Names of the fifteen known box models, e.g. "PX-47" for code 134; also the family name of
// the model's main firmware image files. For any other code, shows "UNDEFINED VALUE" (caption
// "ERROR") through notices and gives the empty text.
std::string ModelName(uint8_t modelCode, Notices& notices);

// Family name of the hardware image files for a model: "FWKIT-A", "FWKIT-B" or "FWKIT-C" for
// the three models with a hardware part of their own, "FWNONE" for every other code.
std::string HardwareFamilyName(uint8_t modelCode);
