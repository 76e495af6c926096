// The signal plan beside the output parameters, redrawn as the user edits.
#include "page/PageControlIds.h"
#include "page/PageExchange.h"
#include "page/PageWindow.h"
#include "page/SettingsSession.h"
#include "plan/PlanTexts.h"

namespace {

uint32_t ColourOf(PlanLevel level) {
  return level == PlanLevel::kError ? kPlanErrorColour : kPlanWarningColour;
}

}  // namespace

SignalPlan SettingsSession::PlanOfPage() const {
  DeviceConfig shown = m_config;
  TakeParsableValues(m_window, shown);
  return PlanOfRecord(shown, ModelCode());
}

// The first finding is drawn, errors before warnings, with how many more there are.
void SettingsSession::ShowSignalPlan() {
  const SignalPlan plan = PlanOfPage();
  m_window.SetText(kPlanText, PlanSummaryText(plan, m_setup.languageIndex));
  if (plan.findings.empty()) {
    m_window.SetText(kPlanWarningText, "");
    m_window.SetTextColour(kPlanWarningText, 0);
    return;
  }
  const PlanFinding& first = plan.findings.front();
  std::string text = PlanFindingText(first, m_setup.languageIndex);
  if (plan.findings.size() > 1) {
    text += " (+" + std::to_string(plan.findings.size() - 1) + ")";
  }
  m_window.SetText(kPlanWarningText, text);
  m_window.SetTextColour(kPlanWarningText, ColourOf(first.level));
}

std::string SettingsSession::PlanErrorOfWrite() const {
  const SignalPlan plan = PlanOfRecord(m_config, ModelCode());
  return plan.HasErrors() ? PlanFindingText(plan.findings.front(), m_setup.languageIndex) : "";
}
