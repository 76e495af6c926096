#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "record/ConfigFields.h"
#include "record/DeviceConfig.h"

// One difference between two configurations read in one model's layout. A plain field has
// one value a side; a schedule entry is compared whole and has its fields a side, named
// without the "Schedule[n]." part. An empty side is a field or entry the other side lacks.
struct ConfigDifference {
  std::string field;  // "Programs[0].Lcn", "Schedule[2]"
  std::vector<ConfigFieldValue> a;
  std::vector<ConfigFieldValue> b;
  bool entry = false;  // a schedule entry
};

// The fields the model carries that differ, in declared order, then the schedule entries.
// Schedule entries are matched as entries: an entry both sides hold, wherever it stands, is
// no difference; the rest are paired in order, and an entry left over stands against
// nothing. So a deleted entry is one line, not every entry after it.
std::vector<ConfigDifference> DiffConfigs(const DeviceConfig& a, const DeviceConfig& b,
                                          uint8_t modelCode);

// A side as text: a field's value, an entry's "Name=value" pairs, or "(none)".
std::string DifferenceSideText(const ConfigDifference& difference,
                               const std::vector<ConfigFieldValue>& side);
