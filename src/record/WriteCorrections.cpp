/*
 * Corrects a configuration before it is written. An out-of-range frequency or program A video rate
 * falls back to a fixed value, the play file name is cut to a stem plus .ts, and a non-full
 * multi-mode box loses settings. CorrectAndEncode then encodes the corrected configuration, which
 * also changes the caller's copy.
 */
#include "record/WriteCorrections.h"

#include "link/ModelTable.h"
#include "platform/Utf16.h"
#include "record/ConfigRecord.h"

namespace {

constexpr int32_t kMinFrequencyKHz = 47000;
constexpr int32_t kMaxFrequencyKHz = 862000;
constexpr int32_t kFallbackFrequencyKHz = 474000;
constexpr int32_t kMinVideoKbps = 500;
constexpr int32_t kMaxVideoKbps = 15000;
constexpr int32_t kFallbackVideoKbps = 6000;
constexpr size_t kMaxPlayFileStem = 28;
constexpr int32_t kHardwareFull = 0;

bool IsWithin(int32_t value, int32_t low, int32_t high) {
  return value >= low && value <= high;
}

}  // namespace

void CorrectOutOfRangeValues(DeviceConfig& config) {
  if (!IsWithin(config.FrequencyKHz, kMinFrequencyKHz, kMaxFrequencyKHz)) {
    config.FrequencyKHz = kFallbackFrequencyKHz;
  }
  int32_t& videoKbps = config.Programs[0].VideoKbps;
  if (!IsWithin(videoKbps, kMinVideoKbps, kMaxVideoKbps)) {
    videoKbps = kFallbackVideoKbps;
  }
}

std::string NormalisePlayFileName(std::string_view typed) {
  std::u16string stem = Utf8ToUtf16(typed);
  // Without a dot, find gives npos and substr keeps the whole text; "clip.mp4" becomes "clip" and
  // then "clip.ts".
  stem = stem.substr(0, stem.find(u'.'));
  if (stem.size() > kMaxPlayFileStem) {
    stem.resize(kMaxPlayFileStem);
  }
  return Utf16ToUtf8(stem) + ".ts";
}

void ApplyLiteRules(DeviceConfig& config, uint8_t modelCode) {
  if (!UsesMultiModeLayout(modelCode) || config.HardwareType == kHardwareFull) {
    return;
  }
  config.AudioSource = 0;
  config.VideoSource = 0;
  config.Dhcp = 0;
  // Only IP output is moved to DVB-T; DVB-C is kept.
  if (config.Mode == kOutputIp) {
    config.Mode = kOutputDvbT;
  }
}

void PrepareConfigForWrite(DeviceConfig& config, uint8_t modelCode) {
  CorrectOutOfRangeValues(config);
  config.PlayFileName = NormalisePlayFileName(config.PlayFileName);
  ApplyLiteRules(config, modelCode);
}

std::vector<uint8_t> CorrectAndEncode(DeviceConfig& config, uint8_t modelCode) {
  PrepareConfigForWrite(config, modelCode);
  return EncodeConfigRecord(config, modelCode);
}
