/*
 * Estimates each program's share of the channel from its video and audio rates plus the fixed
 * overhead constants.
 */
#include "plan/ProgramLoad.h"

#include <algorithm>

#include "link/ModelTable.h"

namespace {

constexpr int32_t kAudioRatesKbps[] = {128, 192, 256, 320};

}  // namespace

int32_t AudioKbps(int32_t audioBitRate) {
  constexpr auto kCount = static_cast<int32_t>(std::size(kAudioRatesKbps));
  // An index out of range counts as 320 kb/s.
  return audioBitRate >= 0 && audioBitRate < kCount ? kAudioRatesKbps[audioBitRate]
                                                    : kAudioRatesKbps[kCount - 1];
}

int64_t ProgramLoadBps(const ProgramConfig& program) {
  const int64_t streams =
      (std::max<int64_t>(program.VideoKbps, 0) + AudioKbps(program.AudioBitRate)) * 1000;
  // Example: 10000 kb/s video and audio index 1 give 10,192,000 + 509,600 + 150,000 = 10,851,600
  // b/s; the 5 % share is truncated.
  return streams + streams * kOverheadPercent / 100 + kOverheadBpsPerProgram;
}

std::vector<int64_t> ProgramLoadsBps(const DeviceConfig& config, uint8_t modelCode) {
  std::vector<int64_t> loads;
  for (int k = 0; k < ProgramCountOf(modelCode); ++k) {
    loads.push_back(ProgramLoadBps(config.Programs[static_cast<size_t>(k)]));
  }
  return loads;
}
