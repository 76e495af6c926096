/*
 * Implements the config subcommands around one configuration record. get reads the box's record
 * and either prints it or saves its raw bytes; decode judges a file offline. set validates each
 * assignment inside the callback it hands to EditBoxConfig; put judges a file, checks the plan,
 * corrects and encodes it, then writes it and reads it back. Every refusal is one error line and
 * an exit code, and in both set and put the signal plan is checked before the write.
 */
#include "cli/ConfigCommands.h"

#include <algorithm>
#include <filesystem>

#include "cli/BoxConfigEdit.h"
#include "cli/CliOutput.h"
#include "cli/ConfigOutput.h"
#include "cli/PlanReport.h"
#include "lang/AddedTexts.h"
#include "page/ConfigFileCheck.h"
#include "page/FieldCatalogue.h"
#include "page/FieldWords.h"
#include "platform/Utf8Path.h"
#include "platform/WholeFile.h"
#include "record/ConfigFields.h"
#include "record/ConfigFileName.h"
#include "record/WriteCorrections.h"

// The record buffer of a file holds kMaxConfigFileBytes.
int ReadConfigFile(const std::string& path, std::vector<uint8_t>& bytes) {
  // The cap is passed to the read, so a longer file comes back as kTooLong rather than as bytes.
  WholeFileRead read = ReadWholeFile(PathFromUtf8(path), kMaxConfigFileBytes);
  switch (read.outcome) {
    case FileReadOutcome::kRead:
      bytes = std::move(read.bytes);
      return kExitDone;
    case FileReadOutcome::kNotRegular:
      PrintError("cannot read " + path + ": " + kNotRegularFileText);
      return kExitUsage;
    case FileReadOutcome::kTooLong:
      PrintError(path + " holds more than " + std::to_string(kMaxConfigFileBytes) +
                 " bytes; a configuration file holds at most " +
                 std::to_string(kMaxConfigFileBytes));
      return kExitUsage;
    case FileReadOutcome::kFailed:
      // A failed read leaves the switch and gets the generic message below, which also catches any
      // outcome not named here.
      break;
  }
  PrintError("cannot read " + path);
  return kExitUsage;
}

namespace {

std::string Describe(SetFieldResult result) {
  switch (result) {
    case SetFieldResult::kOk:
      return "ok";
    case SetFieldResult::kUnknownName:
      return "unknown field name";
    case SetFieldResult::kNotCarried:
      return "not carried by this model's record";
    case SetFieldResult::kBadValue:
      return "not a valid value for this field";
    case SetFieldResult::kOutOfRange:
      return "out of the field's range";
  }
  // Reached only for a value outside the enum's named cases.
  return "refused";
}

// The page's own warning, then what became of the value.
std::string OutOfRange(const std::string& subject, const std::string& warning,
                       const std::string& outcome) {
  return subject + ": " + warning + " (out of range; " + outcome + ")";
}

std::string OutsidePage(const std::string& file, const ValueOutsidePage& outside,
                        const std::string& outcome) {
  return OutOfRange(file + ": " + outside.field, outside.warning, outcome);
}

// Prints why a file that is not the model's whole layout is refused; true when it was.
bool RefusedAsNotWhole(const std::string& file, ConfigFileVerdict verdict,
                       const std::string& otherModel, const std::string& outcome) {
  // kTaken and kOutsidePage return false here; each caller decides whether an outside-page value
  // is only a warning or needs --force.
  if (verdict == ConfigFileVerdict::kUnreadable) {
    PrintError(file + ": " + GetAddedText(kCommandLineLanguage, AddedText::kConfigUnreadable) +
               outcome);
  } else if (verdict == ConfigFileVerdict::kOtherModel) {
    PrintError(file + otherModel + outcome);
  }
  return verdict == ConfigFileVerdict::kUnreadable || verdict == ConfigFileVerdict::kOtherModel;
}

// "Bandwidth = 8 Mhz, Programs[0].Lcn = 77": what the box gave back for the fields set.
std::string HeldFieldsText(const DeviceConfig& held, uint8_t model,
                           const std::vector<std::string>& names, bool raw) {
  const FieldPrinter printer(model, raw);
  std::string text;
  for (const std::string& name : names) {
    // A name GetConfigField cannot find in the held record is left out of the text rather than
    // printed empty.
    if (const auto field = GetConfigField(held, name)) {
      text += (text.empty() ? "" : ", ") + name + " = " + printer.Text(*field);
    }
  }
  return text;
}

}  // namespace

int RunConfigGet(CliContext& context, const std::string& outputFile, bool json) {
  if (!context.Connect()) {
    return kExitNoBox;
  }
  std::vector<uint8_t> record;
  DeviceConfig config;
  if (const int rc = ReadBoxConfigOrSay(context, record, config); rc != kExitDone) {
    return rc;
  }
  if (outputFile.empty()) {
    PrintConfig(config, context.identity.ModelCode, json, context.raw);
    return kExitDone;
  }
  // With a box tag the output operand is a folder that holds each box's file, so it is created
  // first. A failure to create it is ignored here and shows up as the write's error below.
  if (!context.boxTag.empty()) {
    std::error_code ignored;
    std::filesystem::create_directories(PathFromUtf8(outputFile), ignored);
  }
  const std::string path =
      CompleteConfigFileName(context.BoxPathIn(outputFile), context.identity.ModelCode);
  // No load takes a longer file back, so saving it would only make a file that looks good.
  if (record.size() > kMaxConfigFileBytes) {
    PrintError("the box's configuration holds " + std::to_string(record.size()) +
               " bytes, more than the " + std::to_string(kMaxConfigFileBytes) +
               " a configuration file may hold; nothing was written");
    return kExitFailed;
  }
  if (const std::string reason = WriteWholeFile(PathFromUtf8(path), record); !reason.empty()) {
    PrintError("cannot write " + path + ": " + reason + "; nothing was saved");
    return kExitFailed;
  }
  // Only the written path goes to stdout, so a script can capture it.
  Out() << path << std::endl;
  return kExitDone;
}

int RunConfigDecode(const std::string& file, int modelCode, bool json, bool raw) {
  std::vector<uint8_t> bytes;
  if (const int rc = ReadConfigFile(file, bytes); rc != kExitDone) {
    return rc;
  }
  const auto model = static_cast<uint8_t>(modelCode);
  DeviceConfig config;
  const ConfigFileJudgement judgement = JudgeConfigFile(bytes, model, config);
  if (RefusedAsNotWhole(
          file, judgement.verdict,
          " is not a whole configuration record of model " + std::to_string(modelCode), "")) {
    return kExitFailed;
  }
  // decode only reads, so a value outside the page's rules is a warning and the configuration is
  // still printed.
  if (judgement.outside) {
    PrintError("warning: " +
               OutsidePage(file, *judgement.outside, "the settings page would not take it"));
  }
  PrintConfig(config, model, json, raw);
  return kExitDone;
}

int RunConfigSet(CliContext& context, const std::vector<std::string>& assignments, bool force,
                 bool json) {
  if (!context.Connect()) {
    return kExitNoBox;
  }
  const uint8_t model = context.identity.ModelCode;
  const std::vector<CatalogueField> catalogue = FieldCatalogueOf(model);
  std::vector<std::string> names;
  // Applied by EditBoxConfig to the configuration it holds. Assignments are checked in order, and
  // the first refusal returns kExitUsage, so later assignments are not applied.
  const auto assign = [&](DeviceConfig& config) {
    for (const auto& assignment : assignments) {
      const size_t eq = assignment.find('=');
      const std::string name = assignment.substr(0, eq);
      // Without '=' the whole text is the name and the value is empty. For example, "Bandwidth"
      // alone ends below as "Bandwidth: not a valid value for this field; nothing was written".
      std::string value = eq == std::string::npos ? "" : assignment.substr(eq + 1);
      const CatalogueField* field = FindCatalogueField(catalogue, name);
      // A number refused by a list's range is most likely an item's text typed as a number.
      const std::string refused =
          field && field->kind == FieldKind::kList
              ? "one of " + AllowedValuesText(*field) + "; nothing was written"
              : "nothing was written";
      // Only a catalogued field with a value is translated from the page's words; any other name
      // is passed on as typed for SetConfigField to judge.
      if (field && eq != std::string::npos) {
        TypedFieldValue typed = ValueFromWords(*field, value);
        if (!typed.refusal.empty()) {
          PrintError(assignment + ": " + typed.refusal + "; nothing was written");
          return kExitUsage;
        }
        value = std::move(typed.value);
      }
      const SetFieldResult result = eq == std::string::npos
                                        ? SetFieldResult::kBadValue
                                        : SetConfigField(config, model, name, value);
      // An out-of-range result is reported in the page's own warning when the field has one;
      // otherwise it falls to the generic description below.
      const auto pageWarning =
          result == SetFieldResult::kOutOfRange ? PageRuleWarning(name, model) : std::nullopt;
      if (pageWarning) {
        PrintError(OutOfRange(assignment, *pageWarning, refused));
        return kExitUsage;
      }
      if (result != SetFieldResult::kOk) {
        PrintError(assignment + ": " + Describe(result) + "; nothing was written");
        return kExitUsage;
      }
      // Even an accepted value is checked against the page's rules on the resulting configuration,
      // and --force does not override this refusal.
      if (const auto outside = FieldOutsidePage(config, model, name)) {
        PrintError(OutOfRange(assignment, outside->warning, refused));
        return kExitUsage;
      }
      // In set, this is the only refusal --force overrides: a schedule value the editor could not
      // have produced.
      if (const auto outside = ScheduleFieldOutsideEditor(config, model, name); outside && !force) {
        PrintError(OutOfRange(assignment, outside->warning,
                              "give --force to write it all the same; nothing was written"));
        return kExitUsage;
      } else if (outside) {
        PrintError("warning: " +
                   OutOfRange(assignment, outside->warning, "written as --force asks"));
      }
      // Each name is kept once, in first-set order, so "Bandwidth=7 Bandwidth=8" reports Bandwidth
      // once with the value the box holds.
      if (std::find(names.begin(), names.end(), name) == names.end()) {
        names.push_back(name);
      }
    }
    // Runs only after every assignment passed; the plan check on the edited configuration becomes
    // the callback's result.
    return CheckPlanBeforeWrite(context, config);
  };
  DeviceConfig held;
  const int rc = EditBoxConfig(context, assign, held);
  if (rc == kExitDone) {
    // With json the summary line is dropped, so stdout holds only the printed configuration.
    if (!json) {
      PrintChange(context,
                  "config set: the box holds " + HeldFieldsText(held, model, names, context.raw));
    }
    PrintConfig(held, model, json, context.raw);
  }
  return rc;
}

int RunConfigPut(CliContext& context, const std::string& file, bool force) {
  std::vector<uint8_t> bytes;
  // The file is read before connecting, so a bad path fails without touching the box.
  if (const int rc = ReadConfigFile(file, bytes); rc != kExitDone) {
    return rc;
  }
  if (!context.Connect()) {
    return kExitNoBox;
  }
  const uint8_t model = context.identity.ModelCode;
  DeviceConfig config;
  const ConfigFileJudgement judgement = JudgeConfigFile(bytes, model, config);
  if (RefusedAsNotWhole(file, judgement.verdict,
                        " is not a configuration of the connected model " + std::to_string(model) +
                            " (" + ConfigFileExtension(model) + " layout)",
                        "; nothing was written")) {
    return kExitFailed;
  }
  // The force rule follows judgement.outside, whatever the verdict was.
  if (judgement.outside && !force) {
    PrintError(OutsidePage(file, *judgement.outside,
                           "give --force to write it all the same; nothing was written"));
    return kExitUsage;
  }
  if (judgement.outside) {
    PrintError("warning: " + OutsidePage(file, *judgement.outside, "written as --force asks"));
  }
  // The plan is checked on the configuration as decoded from the file, before the corrections
  // below.
  if (const int rc = CheckPlanBeforeWrite(context, config); rc != kExitDone) {
    return rc;
  }
  // The file goes through the same corrections as a write from the page, so a file holding
  // an out-of-range frequency or IP output on LITE hardware reaches the box corrected.
  const std::vector<uint8_t> record = CorrectAndEncode(config, model);
  // An empty encoding is how CorrectAndEncode reports that the corrected configuration does not
  // fit.
  if (record.empty()) {
    PrintError(file + " does not fit in a record once corrected; nothing was written");
    return kExitFailed;
  }
  DeviceConfig held;
  const int rc = WriteAndReadBack(context, record, held);
  if (rc == kExitDone) {
    PrintChange(context, "config put: the box holds the configuration of " + file);
    // The read-back is printed as text: put has no json switch.
    PrintConfig(held, model, false, context.raw);
  }
  return rc;
}
