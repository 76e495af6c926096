/*
 * Renders a SignalPlan and its findings as text in a chosen language. Label strings come from
 * GetAddedText, and Text fills their placeholders through ReplacePlaceholders in the order the
 * value list gives. Bit rates go through MbpsText's integer rounding.
 */
#include "plan/PlanTexts.h"

#include "lang/AddedTexts.h"
#include "lang/Placeholder.h"

namespace {

constexpr int kCapacityDecimals = 2;
constexpr int kLoadDecimals = 1;

std::string Text(int languageIndex, AddedText id, const std::vector<std::string>& values) {
  return ReplacePlaceholders(GetAddedText(languageIndex, id), values);
}

}  // namespace

std::string MbpsText(int64_t bitsPerSecond, int decimals) {
  int64_t unit = 1000000;
  // Two decimals give a unit of 10000 b/s.
  for (int k = 0; k < decimals; ++k) {
    unit /= 10;
  }
  // Rounds half up by integer division: 24,882,353 with 2 decimals is (24,882,353 + 5000) / 10000
  // = 2488.
  const int64_t rounded = (bitsPerSecond + unit / 2) / unit;
  std::string text = std::to_string(rounded);
  if (decimals > 0) {
    // Pads with zeros so there is at least one digit before the point: 50000 with 1 decimal rounds
    // to 1, is padded to "01" and shows as "0.1".
    text.insert(0, static_cast<size_t>(std::max(0, decimals + 1 - static_cast<int>(text.size()))),
                '0');
    // Example: 2488 with 2 decimals becomes "24.88".
    text.insert(text.size() - static_cast<size_t>(decimals), ".");
  }
  return text + " Mb/s";
}

std::string PlanChannelText(const SignalPlan& plan, int languageIndex) {
  return plan.channel ? ChannelText(*plan.channel)
                      : GetAddedText(languageIndex, AddedText::kPlanNoChannel);
}

std::string PlanSummaryText(const SignalPlan& plan, int languageIndex) {
  const std::string load = MbpsText(plan.loadBps, kLoadDecimals);
  // IP output shows only the load.
  if (!plan.hasChannelLimit) {
    return Text(languageIndex, AddedText::kPlanNoChannelLimit, {load});
  }
  const std::string capacity =
      plan.capacityBps ? MbpsText(*plan.capacityBps, kCapacityDecimals) : "? Mb/s";
  return PlanChannelText(plan, languageIndex) + " · " +
         Text(languageIndex, AddedText::kPlanRates, {capacity, load});
}

std::string PlanFindingText(const PlanFinding& finding, int languageIndex) {
  const std::string value = std::to_string(finding.value);
  switch (finding.issue) {
    case PlanIssue::kOverload:
      return GetAddedText(languageIndex, AddedText::kPlanOverload);
    case PlanIssue::kNearlyFull:
      return Text(languageIndex, AddedText::kPlanNearlyFull, {std::to_string(kNearlyFullPercent)});
    case PlanIssue::kPidTwice:
      return Text(languageIndex, AddedText::kPlanPidTwice, {value, finding.where});
    case PlanIssue::kPidReserved:
      return Text(languageIndex, AddedText::kPlanPidReserved, {value, finding.where});
    case PlanIssue::kSameServiceId:
      return Text(languageIndex, AddedText::kPlanSameServiceId, {value});
    case PlanIssue::kSameLcn:
      return Text(languageIndex, AddedText::kPlanSameLcn, {value});
    case PlanIssue::kOffRaster:
      // Leaves the switch to build its nearest-channel text below.
      break;
  }
  // For example "E21 474000 kHz"; "?" when no nearest channel was found.
  const std::string nearest = finding.nearest
                                  ? ChannelName(*finding.nearest) + " " +
                                        std::to_string(finding.nearest->centreKHz) + " kHz"
                                  : std::string("?");
  return Text(languageIndex, AddedText::kPlanOffRaster, {nearest});
}
