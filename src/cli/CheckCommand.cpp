/*
 * Produces the signal-plan report for one configuration, taken either from the connected box or
 * from a file. For the box, the record is read and the model comes from the box's identity; for a
 * file, ReadFileOperand decodes it and chooses the model. Both paths meet in PlanOfRecord, and the
 * plan is printed either as indented JSON or as aligned text lines by PrintPlan. The exit code
 * depends only on plan errors.
 */
#include "cli/CheckCommand.h"

#include <nlohmann/json.hpp>

#include "cli/BoxConfigEdit.h"
#include "cli/CliOutput.h"
#include "cli/ConfigCommands.h"
#include "cli/PlanReport.h"
#include "lang/AddedTexts.h"
#include "link/ModelTable.h"
#include "page/ConfigFileCheck.h"
#include "plan/PlanTexts.h"
#include "record/ConfigRecord.h"

namespace {

// A file names no model: the layout it is a whole record of stands for one.
int ReadFileOperand(const std::string& file, std::optional<int> modelCode, DeviceConfig& config,
                    uint8_t& model) {
  std::vector<uint8_t> bytes;
  if (const int rc = ReadConfigFile(file, bytes); rc != kExitDone) {
    return rc;
  }
  // A given --model wins even when the file is whole in some other layout. Without one,
  // ModelOfWholeRecord picks the layout. If it finds none, the first kOneModelPerLayout entry is
  // used only so the judgement can run, and the empty whole then refuses the file below.
  const std::optional<uint8_t> whole =
      modelCode ? std::optional(static_cast<uint8_t>(*modelCode)) : ModelOfWholeRecord(bytes);
  const ConfigFileJudgement judgement =
      JudgeConfigFile(bytes, whole.value_or(kOneModelPerLayout[0]), config);
  if (!whole || judgement.verdict == ConfigFileVerdict::kUnreadable ||
      judgement.verdict == ConfigFileVerdict::kOtherModel) {
    PrintError(file + ": " + GetAddedText(kCommandLineLanguage, AddedText::kConfigUnreadable) +
               (modelCode ? " as a record of model " + std::to_string(*modelCode) : ""));
    return kExitUsage;
  }
  // A value outside the page's rules is only warned about; the plan is still computed and printed.
  if (judgement.outside) {
    PrintError("warning: " + file + ": " + judgement.outside->field + ": " +
               judgement.outside->warning);
  }
  model = *whole;
  return kExitDone;
}

void PrintPlan(const DeviceConfig& config, uint8_t model, const SignalPlan& plan) {
  std::ostream& out = Out();
  out << "model      " << static_cast<int>(model) << '\n'
      << "output     " << OutputText(config) << '\n';
  if (plan.hasChannelLimit) {
    out << "frequency  " << FrequencyText(config, plan) << '\n';
  }
  out << "capacity   " << CapacityText(plan) << '\n' << "load       " << LoadText(plan) << '\n';
  // Programs are lettered from A by their index in the plan's loads, and config.Programs is read
  // at that same index k.
  for (size_t k = 0; k < plan.programLoadsBps.size(); ++k) {
    const ProgramConfig& program = config.Programs[k];
    out << "program " << static_cast<char>('A' + k) << "  service " << program.ServiceId << "  LCN "
        << program.Lcn << "  " << MbpsText(plan.programLoadsBps[k], 1) << "  " << program.Name
        << '\n';
  }
  for (const PlanFinding& finding : plan.findings) {
    out << FindingLine(finding) << '\n';
  }
  if (plan.findings.empty()) {
    out << "no findings\n";
  }
  out << std::flush;
}

}  // namespace

int RunCheckCommand(CliContext& context, const std::string& operand, std::optional<int> modelCode,
                    bool json) {
  DeviceConfig config;
  uint8_t model = 0;
  if (operand.empty() || operand == "box") {
    // A box reports its own model, so --model with the box operand is refused before any
    // connection is tried.
    if (modelCode) {
      PrintError("--model is for a file; a box names its own model");
      return kExitUsage;
    }
    if (!context.Connect()) {
      return kExitNoBox;
    }
    std::vector<uint8_t> record;
    if (const int rc = ReadBoxConfigOrSay(context, record, config); rc != kExitDone) {
      return rc;
    }
    model = context.identity.ModelCode;
  } else if (const int rc = ReadFileOperand(operand, modelCode, config, model); rc != kExitDone) {
    return rc;
  }
  // Both paths reach here with config and model filled, so one plan serves either output form.
  const SignalPlan plan = PlanOfRecord(config, model);
  if (json) {
    Out() << PlanJson(config, model, plan).dump(2) << std::endl;
  } else {
    PrintPlan(config, model, plan);
  }
  return plan.HasErrors() ? kExitFailed : kExitDone;
}
