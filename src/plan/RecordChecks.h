#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plan/ChannelNumbers.h"
#include "record/DeviceConfig.h"

// The signal plan of one box's record: what its channel carries, what its programs need, the
// channel it sits on, and what is wrong with it.

enum class PlanLevel { kWarning, kError };

enum class PlanIssue {
  kOverload,       // error: the programs need more than the channel carries
  kNearlyFull,     // warning: more than kNearlyFullPercent of it
  kPidTwice,       // error: one PID for two streams of the box
  kPidReserved,    // error: a PID of the tables' range 0x0000-0x001F
  kSameServiceId,  // error: programs A and B
  kSameLcn,        // error: programs A and B
  kOffRaster,      // warning: a DVB-T frequency off the bandwidth's channel centres
};

constexpr int kNearlyFullPercent = 90;
constexpr int32_t kHighestReservedPid = 0x001F;

struct PlanFinding {
  PlanLevel level;
  PlanIssue issue;
  int32_t value = 0;  // the PID, service id or LCN
  // Which streams hold the PID, as the page names them: "A PMT, B VIDEO"; empty otherwise.
  std::string where;
  // kOffRaster: the nearest channel of the bandwidth, with the frequency's offset from it.
  std::optional<ChannelPosition> nearest;

  bool operator==(const PlanFinding&) const = default;
};

struct SignalPlan {
  bool hasChannelLimit = true;             // false for IP output
  std::optional<int64_t> capacityBps;      // unset for IP output or a list without an item
  std::vector<int64_t> programLoadsBps;    // each carried program, A first
  int64_t loadBps = 0;                     // their sum
  std::optional<ChannelPosition> channel;  // an RF output's channel; unset outside the bands
  std::vector<PlanFinding> findings;       // errors first, each level in the order above

  bool HasErrors() const;
};

// The plan of the record as the model carries it (program B only on the two-program model).
SignalPlan PlanOfRecord(const DeviceConfig& config, uint8_t modelCode);
