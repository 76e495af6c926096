#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plan/RecordChecks.h"
#include "record/DeviceConfig.h"

// The checks of a headend's boxes together: their RF outputs share the air or the cable, and
// their services share the receivers' channel lists.

struct BoxRecord {
  std::string port;
  uint8_t modelCode;
  DeviceConfig config;
};

struct CrossBoxFinding {
  PlanLevel level;
  std::string text;  // English, as the command line speaks

  bool operator==(const CrossBoxFinding&) const = default;
};

// Errors: two RF outputs on one frequency, or channels closer than the wider of their
// bandwidths; one service id, or one LCN, twice in one network (the same original network id
// and network id). Warning: one TS id twice in one network. Boxes with IP output take no part
// in the RF checks. Each finding names every box (and program) it concerns; errors first.
std::vector<CrossBoxFinding> CheckAcrossBoxes(const std::vector<BoxRecord>& boxes);
