/*
 * Judges a configuration file's bytes for one model and checks schedule entries against the
 * schedule editor's rules. JudgeConfigFile decodes into a copy and overwrites the caller's config
 * only after a successful decode. It then applies the page's value rules, followed by the schedule
 * rules, and reports the first value that fails either check. Both schedule checks return nothing
 * for a model without a schedule part. Faulty fields are named "Schedule[i].field".
 */
#include "page/ConfigFileCheck.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "link/ModelTable.h"
#include "record/ConfigRecord.h"
#include "service/ScheduleEditor.h"

namespace {

constexpr std::string_view kScheduleField = "Schedule[";

// For example, index 2 with field "Weekdays" gives "Schedule[2].Weekdays".
std::string ScheduleFieldName(size_t index, std::string_view field) {
  return std::string(kScheduleField) + std::to_string(index) + "]." + std::string(field);
}

ValueOutsidePage Outside(size_t index, const ScheduleFieldFault& fault) {
  return {ScheduleFieldName(index, fault.field), fault.reason};
}

}  // namespace

std::optional<ValueOutsidePage> FirstScheduleFieldOutsideEditor(const DeviceConfig& config,
                                                                uint8_t modelCode) {
  if (!HasSchedulePart(modelCode)) {
    return std::nullopt;
  }
  // Checks only the entries in use, clamped to 0..Schedule.size(). A negative count checks none,
  // and a ScheduleCount of 12 over 8 entries checks all 8.
  const auto count =
      std::min(static_cast<size_t>(std::max(config.ScheduleCount, 0)), config.Schedule.size());
  for (size_t index = 0; index < count; ++index) {
    if (const auto fault = FirstScheduleFieldFault(config.Schedule[index])) {
      return Outside(index, *fault);
    }
  }
  return std::nullopt;
}

std::optional<ValueOutsidePage> ScheduleFieldOutsideEditor(const DeviceConfig& config,
                                                           uint8_t modelCode,
                                                           std::string_view name) {
  if (!HasSchedulePart(modelCode) || !name.starts_with(kScheduleField)) {
    return std::nullopt;
  }
  const std::string_view rest = name.substr(kScheduleField.size());
  size_t index = 0;
  // For "Schedule[3].Action", the parse gives index 3 and leaves "].Action". The substr(2) below
  // then yields "Action". A missing number, an index past the array, or a missing "]." gives
  // nullopt. ScheduleCount does not limit this check.
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), index);
  const std::string_view field = rest.substr(static_cast<size_t>(end - rest.data()));
  if (error != std::errc() || index >= config.Schedule.size() || !field.starts_with("].")) {
    return std::nullopt;
  }
  const auto fault = ScheduleFieldFaultOf(config.Schedule[index], field.substr(2));
  return fault ? std::optional(Outside(index, *fault)) : std::nullopt;
}

ConfigFileJudgement JudgeConfigFile(const std::vector<uint8_t>& bytes, uint8_t modelCode,
                                    DeviceConfig& config) {
  // The decode works on a copy, so a failed decode leaves config untouched. A record that reads as
  // another model's whole layout is reported as kOtherModel.
  DeviceConfig decoded = config;
  if (!DecodeWholeConfigRecord(bytes.data(), bytes.size(), modelCode, decoded)) {
    return {ModelOfWholeRecord(bytes).has_value() ? ConfigFileVerdict::kOtherModel
                                                  : ConfigFileVerdict::kUnreadable,
            std::nullopt};
  }
  config = std::move(decoded);
  // The page's rules are judged before the schedule editor's rules, so a page failure is the one
  // reported.
  if (auto outside = FirstValueOutsidePage(config, modelCode)) {
    return {ConfigFileVerdict::kOutsidePage, std::move(outside)};
  }
  if (auto outside = FirstScheduleFieldOutsideEditor(config, modelCode)) {
    return {ConfigFileVerdict::kOutsidePage, std::move(outside)};
  }
  return {ConfigFileVerdict::kTaken, std::nullopt};
}
