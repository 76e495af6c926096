#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "page/ConfigValueChecks.h"
#include "record/DeviceConfig.h"

// How a configuration file is judged before anything of it reaches the page or the box. The
// format carries no marker of its model, so a file is known to be the connected model's only
// when it is that model's whole layout and every value in it is one the page allows.

enum class ConfigFileVerdict {
  kTaken,
  // The model's whole layout, with a value the page or the schedule editor would not take: a box
  // can hold an odd value and a file saved from it keeps it, so the user may still take it
  // knowingly.
  kOutsidePage,
  // Not the model's whole layout, but the whole layout of another model.
  kOtherModel,
  // The whole layout of no model: damaged, cut short or not a configuration file.
  kUnreadable,
};

struct ConfigFileJudgement {
  ConfigFileVerdict verdict;
  std::optional<ValueOutsidePage> outside;  // set for kOutsidePage
};

// The schedule editor's rules over the entries a model's schedule holds: the first field the
// editor could not have written, named as "Schedule[2].Weekdays", with the editor's reason.
std::optional<ValueOutsidePage> FirstScheduleFieldOutsideEditor(const DeviceConfig& config,
                                                                uint8_t modelCode);
// The same for the one field typed by its DeviceConfig name ("Schedule[0].Action"), whether or
// not its entry is in use; nullopt for a name of no schedule field.
std::optional<ValueOutsidePage> ScheduleFieldOutsideEditor(const DeviceConfig& config,
                                                           uint8_t modelCode,
                                                           std::string_view name);

// Decodes the file's bytes in the model's layout into config (which keeps the fields the
// layout does not carry) unless the verdict is kOtherModel or kUnreadable, which leave config
// untouched.
ConfigFileJudgement JudgeConfigFile(const std::vector<uint8_t>& bytes, uint8_t modelCode,
                                    DeviceConfig& config);
