#pragma once

#include <cstddef>
#include <cstdint>

// The fifteen model codes a box can identify with, and one it cannot (read like a schedule
// model), picked by an input byte so every layout is reached from the start.
constexpr uint8_t kFuzzedModelCodes[] = {121, 128, 131, 132, 133, 134, 135, 136,
                                         137, 138, 139, 140, 141, 142, 143, 0};

inline uint8_t PickModelCode(uint8_t selector) {
  return kFuzzedModelCodes[selector % sizeof kFuzzedModelCodes];
}
