/*
 * Formats a SignalPlan and its DeviceConfig as English text and JSON for the command line, and
 * checks the plan before a config write. Output settings are stored as indices into small name
 * tables, which ItemOf reads with "?" for anything out of range. CheckPlanBeforeWrite first
 * corrects a copy of the configuration the way a write would, then plans that copy.
 */
#include "cli/PlanReport.h"

#include "cli/CliContext.h"
#include "lang/AddedTexts.h"
#include "plan/ChannelCapacity.h"
#include "plan/PlanTexts.h"
#include "record/WriteCorrections.h"

namespace {

constexpr const char* kConstellations[] = {"QPSK", "QAM16", "QAM64"};
constexpr const char* kCodeRates[] = {"1/2", "2/3", "3/4", "5/6", "7/8"};
constexpr const char* kGuardIntervals[] = {"1/32", "1/16", "1/8", "1/4"};
constexpr const char* kCableQams[] = {"QAM16", "QAM32", "QAM64", "QAM128", "QAM256"};

// Bounds-checked on both ends: an index of 5 into the five code rates, or -1, gives "?".
template <size_t N>
std::string ItemOf(const char* const (&items)[N], int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < N ? items[index] : "?";
}

const char* LevelWord(PlanLevel level) {
  return level == PlanLevel::kError ? "error" : "warning";
}

}  // namespace

std::string OutputText(const DeviceConfig& config) {
  switch (config.Mode) {
    case kOutputDvbT: {
      const auto width = BandwidthKHz(config.Bandwidth);
      // An unknown bandwidth code shows as "?"; 8000 kHz becomes "8" MHz by integer division.
      return "DVB-T " + (width ? std::to_string(*width / 1000) : std::string("?")) + " MHz " +
             ItemOf(kConstellations, config.Constellation) + " " +
             ItemOf(kCodeRates, config.CodeRate) + " " +
             ItemOf(kGuardIntervals, config.GuardInterval);
    }
    case kOutputDvbC:
      return "DVB-C " + ItemOf(kCableQams, config.CableQam) + " " +
             std::to_string(config.SymbolRate) + " kBd";
    case kOutputIp:
      return "IP";
    // An unknown mode prints its number.
    default:
      return "mode " + std::to_string(config.Mode);
  }
}

std::string FrequencyText(const DeviceConfig& config, const SignalPlan& plan) {
  return std::to_string(config.FrequencyKHz) + " kHz (" +
         PlanChannelText(plan, kCommandLineLanguage) + ")";
}

std::string CapacityText(const SignalPlan& plan) {
  if (!plan.hasChannelLimit) {
    return "no channel limit (IP output)";
  }
  // A channel with a limit but no computed capacity says "unknown".
  return plan.capacityBps ? MbpsText(*plan.capacityBps, 2) : "unknown (a list holds no item)";
}

std::string LoadText(const SignalPlan& plan) {
  std::string text = MbpsText(plan.loadBps, 1);
  if (plan.capacityBps && *plan.capacityBps > 0) {
    // The share is rounded to the nearest percent by adding half the capacity before the integer
    // division: 13.3 Mb/s on 24.13 Mb/s gives (1330000000 + 12065000) / 24130000 = 55.
    text += " (" +
            std::to_string((plan.loadBps * 100 + *plan.capacityBps / 2) / *plan.capacityBps) +
            " %)";
  }
  return text;
}

std::string FindingLine(const PlanFinding& finding) {
  return std::string(LevelWord(finding.level)) + ": " +
         PlanFindingText(finding, kCommandLineLanguage);
}

nlohmann::json PlanJson(const DeviceConfig& config, uint8_t modelCode, const SignalPlan& plan) {
  nlohmann::json out = {{"model", modelCode}, {"output", OutputText(config)}};
  // frequencyKHz is null for outputs without a channel limit, and channel and capacityBps are null
  // when the plan has none.
  out["frequencyKHz"] = plan.hasChannelLimit ? nlohmann::json(config.FrequencyKHz) : nullptr;
  out["channel"] = nullptr;
  if (plan.channel) {
    out["channel"] = {{"name", ChannelName(*plan.channel)},
                      {"centreKHz", plan.channel->centreKHz},
                      {"offsetKHz", plan.channel->offsetKHz}};
  }
  out["capacityBps"] = plan.capacityBps ? nlohmann::json(*plan.capacityBps) : nullptr;
  out["loadBps"] = plan.loadBps;
  nlohmann::json programs = nlohmann::json::array();
  // Programs follow the plan's per-program loads, lettered from 'A' like the lineup's cells.
  for (size_t k = 0; k < plan.programLoadsBps.size(); ++k) {
    const ProgramConfig& program = config.Programs[k];
    programs.push_back({{"program", std::string(1, static_cast<char>('A' + k))},
                        {"serviceId", program.ServiceId},
                        {"lcn", program.Lcn},
                        {"name", program.Name},
                        {"loadBps", plan.programLoadsBps[k]}});
  }
  out["programs"] = programs;
  nlohmann::json findings = nlohmann::json::array();
  for (const PlanFinding& finding : plan.findings) {
    findings.push_back({{"level", LevelWord(finding.level)},
                        {"text", PlanFindingText(finding, kCommandLineLanguage)}});
  }
  out["findings"] = findings;
  return out;
}

int CheckPlanBeforeWrite(const CliContext& context, const DeviceConfig& config) {
  // The plan is checked on a corrected copy, so the caller's configuration stays as given while
  // the check sees what the write will send.
  DeviceConfig written = config;
  PrepareConfigForWrite(written, context.identity.ModelCode);
  const SignalPlan plan = PlanOfRecord(written, context.identity.ModelCode);
  for (const PlanFinding& finding : plan.findings) {
    // Only errors are printed here; the plan's warnings are skipped. Without strictPlan the errors
    // are labelled as warnings and the write goes on.
    if (finding.level != PlanLevel::kError) {
      continue;
    }
    PrintError(std::string(context.strictPlan ? "error: " : "warning: ") +
               PlanFindingText(finding, kCommandLineLanguage));
  }
  if (plan.HasErrors() && context.strictPlan) {
    PrintError("the signal plan has errors and --strict refuses them; nothing was written");
    return kExitFailed;
  }
  return kExitDone;
}
