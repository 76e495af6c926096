/*
 * Judges a configuration file's bytes against the connected model. A record that decodes whole in
 * the model's layout is taken into config, and its values are then checked against the page's
 * rules. A record that fails to decode is tried with one model of each layout, to tell another
 * model's file from an unreadable one.
 */
#include "config/page/ConfigFileCheck.h"

#include "config/record/ConfigRecord.h"
#include "config/record/ModelRules.h"

namespace {

bool IsWholeRecordOfAnyLayout(const std::vector<uint8_t>& bytes) {
  for (const uint8_t model : kOneModelPerLayout) {
    DeviceConfig scratch;
    if (DecodeWholeConfigRecord(bytes.data(), bytes.size(), model, scratch)) {
      return true;
    }
  }
  return false;
}

}  // namespace

ConfigFileJudgement JudgeConfigFile(const std::vector<uint8_t>& bytes, uint8_t modelCode,
                                    DeviceConfig& config) {
  // Decodes into a copy, so config changes only when the whole record decodes.
  DeviceConfig decoded = config;
  if (!DecodeWholeConfigRecord(bytes.data(), bytes.size(), modelCode, decoded)) {
    return {IsWholeRecordOfAnyLayout(bytes) ? ConfigFileVerdict::kOtherModel
                                            : ConfigFileVerdict::kUnreadable,
            std::nullopt};
  }
  config = std::move(decoded);
  if (auto outside = FirstValueOutsidePage(config, modelCode)) {
    return {ConfigFileVerdict::kOutsidePage, std::move(outside)};
  }
  return {ConfigFileVerdict::kTaken, std::nullopt};
}
