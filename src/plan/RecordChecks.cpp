/*
 * Builds one record's SignalPlan and checks it. PlanOfRecord fills in capacity, loads and channel
 * first, because CheckLoad reads them from the plan. It then appends the findings of the load,
 * PID, program id and raster checks in that order. Finally it moves errors ahead of warnings and
 * keeps each level's order.
 */
#include "plan/RecordChecks.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "link/ModelTable.h"
#include "plan/ChannelCapacity.h"
#include "plan/ProgramLoad.h"

namespace {

struct PidUse {
  int32_t pid;
  std::string role;  // "A PMT"
};

std::vector<PidUse> PidsInUse(const DeviceConfig& config, int programCount) {
  std::vector<PidUse> pids;
  // Three entries per program, A first: PMT, video, audio.
  for (int k = 0; k < programCount; ++k) {
    const ProgramConfig& program = config.Programs[static_cast<size_t>(k)];
    const std::string letter(1, static_cast<char>('A' + k));
    pids.push_back({program.PmtPid, letter + " PMT"});
    pids.push_back({program.VideoPid, letter + " VIDEO"});
    pids.push_back({program.AudioPid, letter + " AUDIO"});
  }
  return pids;
}

void CheckPids(const DeviceConfig& config, int programCount, std::vector<PlanFinding>& out) {
  const std::vector<PidUse> pids = PidsInUse(config, programCount);
  for (size_t k = 0; k < pids.size(); ++k) {
    const auto same = [&](const PidUse& use) { return use.pid == pids[k].pid; };
    // A PID already reported at an earlier use is skipped, so each shared PID gives one finding.
    if (std::any_of(pids.begin(), pids.begin() + static_cast<std::ptrdiff_t>(k), same)) {
      continue;  // named with its first use
    }
    std::string where;
    // Example: A VIDEO and B VIDEO both set to 256 give one finding, value 256, where "A VIDEO, B
    // VIDEO".
    for (const PidUse& use : pids) {
      if (same(use)) {
        where += (where.empty() ? "" : ", ") + use.role;
      }
    }
    if (std::count_if(pids.begin(), pids.end(), same) > 1) {
      out.push_back({PlanLevel::kError, PlanIssue::kPidTwice, pids[k].pid, where, {}});
    }
  }
  // Each use is reported on its own, so one reserved PID used twice gives two such findings
  // besides the twice finding.
  for (const PidUse& use : pids) {
    if (use.pid >= 0 && use.pid <= kHighestReservedPid) {
      out.push_back({PlanLevel::kError, PlanIssue::kPidReserved, use.pid, use.role, {}});
    }
  }
}

void CheckProgramIds(const DeviceConfig& config, int programCount, std::vector<PlanFinding>& out) {
  // A one-program model has no pair to compare.
  if (programCount < 2) {
    return;
  }
  const ProgramConfig& a = config.Programs[0];
  const ProgramConfig& b = config.Programs[1];
  if (a.ServiceId == b.ServiceId) {
    out.push_back({PlanLevel::kError, PlanIssue::kSameServiceId, a.ServiceId, "A, B", {}});
  }
  if (a.Lcn == b.Lcn) {
    out.push_back({PlanLevel::kError, PlanIssue::kSameLcn, a.Lcn, "A, B", {}});
  }
}

void CheckLoad(const SignalPlan& plan, std::vector<PlanFinding>& out) {
  // With no capacity (IP output or an unknown list index) there is no load finding.
  if (!plan.capacityBps) {
    return;
  }
  if (plan.loadBps > *plan.capacityBps) {
    out.push_back({PlanLevel::kError, PlanIssue::kOverload, 0, "", {}});
  } else if (plan.loadBps * 100 > *plan.capacityBps * kNearlyFullPercent) {
    out.push_back({PlanLevel::kWarning, PlanIssue::kNearlyFull, 0, "", {}});
  }
}

// Only DVB-T is held to the broadcast channels: cable plans have channels of their own
// between the bands, and 6 MHz has no channel in them at all.
void CheckRaster(const DeviceConfig& config, std::vector<PlanFinding>& out) {
  const std::optional<int32_t> width = BandwidthKHz(config.Bandwidth);
  // A bandwidth index outside the list also skips the check.
  if (config.Mode != kOutputDvbT || !width) {
    return;
  }
  const auto nearest = NearestChannelOfWidth(config.FrequencyKHz, *width);
  // Example: 482200 kHz at 8 MHz is E22 +200 kHz, past the 167 kHz tolerance.
  if (nearest && std::abs(nearest->offsetKHz) > kRasterToleranceKHz) {
    out.push_back({PlanLevel::kWarning, PlanIssue::kOffRaster, config.FrequencyKHz, "", nearest});
  }
}

}  // namespace

bool SignalPlan::HasErrors() const {
  return std::any_of(findings.begin(), findings.end(),
                     [](const PlanFinding& f) { return f.level == PlanLevel::kError; });
}

SignalPlan PlanOfRecord(const DeviceConfig& config, uint8_t modelCode) {
  const int programCount = ProgramCountOf(modelCode);
  SignalPlan plan;
  plan.hasChannelLimit = config.Mode != kOutputIp;
  plan.capacityBps = ChannelCapacityBps(config);
  plan.programLoadsBps = ProgramLoadsBps(config, modelCode);
  plan.loadBps =
      std::accumulate(plan.programLoadsBps.begin(), plan.programLoadsBps.end(), int64_t{0});
  // IP output gets no channel.
  if (plan.hasChannelLimit) {
    plan.channel = ChannelOfFrequency(config.FrequencyKHz);
  }
  std::vector<PlanFinding> found;
  CheckLoad(plan, found);
  CheckPids(config, programCount, found);
  CheckProgramIds(config, programCount, found);
  CheckRaster(config, found);
  // The partition is stable, so each level keeps the check order: load, PIDs, ids, raster.
  std::stable_partition(found.begin(), found.end(),
                        [](const PlanFinding& f) { return f.level == PlanLevel::kError; });
  plan.findings = std::move(found);
  return plan;
}
