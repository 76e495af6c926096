/*
 * Compares two configuration operands for config diff. Each Side is first read as bytes, from the
 * box's record or a capped file read. One layout model is then chosen from the first side, and
 * both sides are judged and decoded in it. DiffConfigs' differences are printed as text or JSON
 * through one FieldPrinter, and any difference makes the exit code kExitFailed.
 */
#include "cli/ConfigDiffCommand.h"

#include <nlohmann/json.hpp>

#include "cli/BoxConfigEdit.h"
#include "cli/CliOutput.h"
#include "cli/ConfigOutput.h"
#include "lang/AddedTexts.h"
#include "link/ModelTable.h"
#include "page/ConfigFileCheck.h"
#include "page/SettingsSession.h"
#include "platform/Utf8Path.h"
#include "platform/WholeFile.h"
#include "record/ConfigDiff.h"
#include "record/ConfigExchange.h"
#include "record/ConfigRecord.h"

namespace {

// One operand's record bytes, read from its file or from the box.
struct Side {
  std::string name;
  std::vector<uint8_t> bytes;
  DeviceConfig config;
};

int Refuse(const std::string& name, const std::string& text) {
  PrintError(name + ": " + text);
  return kExitUsage;
}

int ReadSide(CliContext& context, Side& side) {
  // Connect is skipped when connectedPort is already filled, as after an earlier box side.
  if (side.name == kBoxOperand) {
    if (context.connectedPort.empty() && !context.Connect()) {
      return kExitNoBox;
    }
    if (!ReadConfigRecord(context.link, side.bytes)) {
      return Refuse(side.name, kUnreadableConfigText);
    }
    return kExitDone;
  }
  // The same cap as a configuration load; a longer file is refused with the load's own text.
  WholeFileRead read = ReadWholeFile(PathFromUtf8(side.name), kMaxConfigFileBytes);
  switch (read.outcome) {
    case FileReadOutcome::kRead:
      side.bytes = std::move(read.bytes);
      return kExitDone;
    case FileReadOutcome::kNotRegular:
      return Refuse(side.name, kNotRegularFileText);
    case FileReadOutcome::kTooLong:
      return Refuse(side.name, GetAddedText(kCommandLineLanguage, AddedText::kConfigFileTooLong));
    case FileReadOutcome::kFailed:
      break;
  }
  return Refuse(side.name, kConfigReadErrorText);
}

bool IsWholeIn(const std::vector<uint8_t>& bytes, uint8_t model) {
  DeviceConfig scratch;
  return DecodeWholeConfigRecord(bytes.data(), bytes.size(), model, scratch);
}

// The model whose layout both sides are read in; a file alone does not name its model, so
// the layout it is whole in stands for it.
uint8_t LayoutModel(const CliContext& context, const Side& a, std::optional<int> modelCode) {
  if (modelCode) {
    return static_cast<uint8_t>(*modelCode);
  }
  const bool boxKnown = !context.connectedPort.empty();
  // Example: a is a file whole in the box's layout and b is "box". The box's model is chosen
  // without consulting ModelOfWholeRecord.
  if (boxKnown && (a.name == kBoxOperand || IsWholeIn(a.bytes, context.identity.ModelCode))) {
    return context.identity.ModelCode;
  }
  // Whole in no layout: the load rules below refuse it as unreadable.
  return ModelOfWholeRecord(a.bytes).value_or(kOneModelPerLayout[0]);
}

// The load's refusals, with its texts; a value the page would not take is only a warning,
// as it is for decode: the comparison still shows it.
int JudgeSide(Side& side, uint8_t model) {
  const ConfigFileJudgement judgement = JudgeConfigFile(side.bytes, model, side.config);
  switch (judgement.verdict) {
    case ConfigFileVerdict::kUnreadable:
      return Refuse(side.name, GetAddedText(kCommandLineLanguage, AddedText::kConfigUnreadable));
    case ConfigFileVerdict::kOtherModel:
      return Refuse(side.name, GetAddedText(kCommandLineLanguage, AddedText::kConfigOtherModel));
    // A value outside the page's rules only warns; this side's configuration is still compared.
    case ConfigFileVerdict::kOutsidePage:
      PrintError("warning: " + side.name + ": " + judgement.outside->field + ": " +
                 judgement.outside->warning);
      break;
    case ConfigFileVerdict::kTaken:
      break;
  }
  return kExitDone;
}

// A schedule entry's fields are named without their entry; any entry's rules are theirs.
std::string FullNameOf(const ConfigDifference& difference, const ConfigFieldValue& field) {
  // e.g. a schedule field named X is printed under the rules looked up for Schedule[0].X.
  return difference.entry ? "Schedule[0]." + field.name : field.name;
}

nlohmann::json SideJson(const FieldPrinter& printer, const ConfigDifference& difference,
                        const std::vector<ConfigFieldValue>& side) {
  // An empty side becomes JSON null.
  if (side.empty()) {
    return nullptr;
  }
  // A plain difference carries one value; a schedule entry becomes an object keyed by its field
  // names.
  if (!difference.entry) {
    return printer.Json(side.front());
  }
  nlohmann::json entry = nlohmann::json::object();
  for (const auto& field : side) {
    entry[field.name] = printer.Json(field, FullNameOf(difference, field));
  }
  return entry;
}

std::string SideText(const FieldPrinter& printer, const ConfigDifference& difference,
                     std::vector<ConfigFieldValue> side) {
  // side arrives by value, so its values can be replaced with printed text without touching the
  // difference.
  for (auto& field : side) {
    field.value = printer.Text(field, FullNameOf(difference, field));
  }
  return DifferenceSideText(difference, side);
}

}  // namespace

int RunConfigDiff(CliContext& context, const std::string& a, const std::string& b,
                  std::optional<int> modelCode, bool json) {
  Side left{a, {}, {}};
  Side right{b, {}, {}};
  // Reading stops at the first side that fails, so b is not read when a cannot be.
  for (Side* side : {&left, &right}) {
    if (const int rc = ReadSide(context, *side); rc != kExitDone) {
      return rc;
    }
  }
  // Both sides are read first, so when b is "box" the box's identity is known here and a may be
  // read in its layout.
  const uint8_t model = LayoutModel(context, left, modelCode);
  for (Side* side : {&left, &right}) {
    if (const int rc = JudgeSide(*side, model); rc != kExitDone) {
      return rc;
    }
  }
  const std::vector<ConfigDifference> differences = DiffConfigs(left.config, right.config, model);
  const FieldPrinter printer(model, context.raw);
  if (json) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& d : differences) {
      list.push_back(
          {{"field", d.field}, {"a", SideJson(printer, d, d.a)}, {"b", SideJson(printer, d, d.b)}});
    }
    Out() << list.dump(2) << std::endl;
  } else {
    for (const auto& d : differences) {
      Out() << d.field << ": " << SideText(printer, d, d.a) << " -> " << SideText(printer, d, d.b)
            << '\n';
    }
    Out() << std::flush;
  }
  // Difference, not failure, is what kExitFailed means here.
  return differences.empty() ? kExitDone : kExitFailed;
}
