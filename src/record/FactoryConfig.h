#pragma once

#include <cstdint>

#include "record/DeviceConfig.h"

// The configuration a box of this model holds when it leaves the factory, as the simulated
// box starts with it. It holds only what the model's record carries, plus the values that
// reading such a record gives the other fields, so reading its own record reproduces it.
// An unknown code is given a schedule model's configuration.
DeviceConfig FactoryConfig(uint8_t modelCode);
