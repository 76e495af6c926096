/*
 * Lists, adds and deletes the box's play/record schedule entries. Listing reads the configuration
 * once and prints it. Add and delete first check what was typed, then go through EditSchedule.
 * EditSchedule connects and hands EditBoxConfig a change that runs CheckEditable before the
 * command's own edit. After a change, what is printed is the configuration EditBoxConfig leaves in
 * held, not the entry as typed.
 */
#include "cli/ScheduleCommands.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "cli/BoxConfigEdit.h"
#include "cli/CliOutput.h"
#include "link/ModelTable.h"
#include "service/ScheduleEditor.h"
#include "service/ScheduleWords.h"

namespace {

// The tool shows and reads the weekdays in English.
constexpr int kEnglish = 0;
// The default for --days: one letter for each of the seven weekdays, which the weekday parser
// reads as every day.
constexpr const char* kEveryDay = "MTWTFSS";
constexpr const char* kTypedTimeExample = "2024-05-01 20:00";

void PrintSchedule(const DeviceConfig& config, bool json) {
  const auto count = static_cast<size_t>(config.ScheduleCount);
  if (json) {
    nlohmann::json rows = nlohmann::json::array();
    for (size_t k = 0; k < count; ++k) {
      // Cell 0 is printed in neither form. Rows are numbered from k + 1 instead, so the numbers
      // match what schedule delete takes.
      const auto cells = ScheduleCells(config.Schedule[k], kEnglish);
      rows.push_back({{"Row", k + 1},
                      {"StartDate", cells[1]},
                      {"StartTime", cells[2]},
                      {"EndDate", cells[3]},
                      {"EndTime", cells[4]},
                      {"Weekdays", cells[5]},
                      {"Action", cells[6]},
                      {"FileName", cells[7]}});
    }
    Out() << rows.dump(2) << std::endl;
    return;
  }
  // There is no early return here: with no entries the loop prints nothing and the flush still
  // runs.
  if (count == 0) {
    Out() << "no schedule entries" << std::endl;
  }
  for (size_t k = 0; k < count; ++k) {
    const auto cells = ScheduleCells(config.Schedule[k], kEnglish);
    Out() << k + 1;
    for (size_t column = 1; column < cells.size(); ++column) {
      Out() << "  " << cells[column];
    }
    Out() << "\n";
  }
  Out() << std::flush;
}

// "2024-05-01 20:00" into a date and a minute; false, with a line on stderr, when the
// option's text is not one.
bool ReadTypedTime(const char* option, const std::string& typed, uint32_t& date, uint16_t& minute) {
  // The text is split at its first space only, so "2024-05-01 20:00" gives "2024-05-01" and
  // "20:00". A text without a space goes straight to the error.
  const size_t space = typed.find(' ');
  if (space != std::string::npos) {
    date = ParseScheduleDate(std::string_view(typed).substr(0, space), '-');
    minute = ParseScheduleMinute(std::string_view(typed).substr(space + 1));
    if (date != kNoScheduleDate && minute != kNoScheduleMinute) {
      return true;
    }
  }
  PrintError(std::string(option) + " \"" + typed + "\" is not a date and time like \"" +
             kTypedTimeExample + "\"");
  return false;
}

// The page's editor is enabled only on its models and while "Play/Rec USB" is on; the tool
// edits under the same conditions.
int CheckEditable(const CliContext& context, const DeviceConfig& config) {
  const uint8_t model = context.identity.ModelCode;
  if (!HasClockAndScheduleEditor(model)) {
    PrintError("model " + std::to_string(model) + " has no play/record schedule to edit");
    return kExitUsage;
  }
  if (config.PlayRecUsb == 0) {
    PrintError("\"Play/Rec USB\" is off on the box; turn it on with 'config set PlayRecUsb=1'");
    return kExitUsage;
  }
  return kExitDone;
}

int EditSchedule(CliContext& context, const std::string& command,
                 const std::function<int(DeviceConfig&)>& change, bool json) {
  if (!context.Connect()) {
    return kExitNoBox;
  }
  DeviceConfig held;
  const int rc = EditBoxConfig(
      context,
      [&](DeviceConfig& config) {
        // The check runs inside the change, on the configuration EditBoxConfig passes in, so a
        // refusal returns before the command's own edit is applied.
        const int editable = CheckEditable(context, config);
        return editable != kExitDone ? editable : change(config);
      },
      held);
  // Only a completed edit prints anything. With --json the summary line is left out, so the output
  // is the single JSON array that PrintSchedule writes.
  if (rc == kExitDone) {
    if (!json) {
      const int32_t count = held.ScheduleCount;
      PrintChange(context, command + ": the box's schedule holds " + std::to_string(count) +
                               (count == 1 ? " entry" : " entries"));
    }
    PrintSchedule(held, json);
  }
  return rc;
}

}  // namespace

int RunScheduleListCommand(CliContext& context, bool json) {
  if (!context.Connect()) {
    return kExitNoBox;
  }
  const uint8_t model = context.identity.ModelCode;
  // Listing needs only HasSchedulePart. It does not use the editor check in CheckEditable and does
  // not look at PlayRecUsb.
  if (!HasSchedulePart(model)) {
    PrintError("model " + std::to_string(model) + " keeps no play/record schedule");
    return kExitUsage;
  }
  std::vector<uint8_t> record;
  DeviceConfig config;
  if (const int rc = ReadBoxConfigOrSay(context, record, config); rc != kExitDone) {
    return rc;
  }
  PrintSchedule(config, json);
  return kExitDone;
}

int RunScheduleAddCommand(CliContext& context, const TypedScheduleEntry& typed, bool json) {
  ScheduleEntry entry;
  // The two times are checked in order. Because of the short-circuit, a bad --from is reported and
  // --to is then not checked at all.
  if (!ReadTypedTime("--from", typed.from, entry.StartDate, entry.StartMinute) ||
      !ReadTypedTime("--to", typed.to, entry.EndDate, entry.EndMinute)) {
    return kExitUsage;
  }
  const std::optional<uint8_t> action = ParseTypedAction(typed.action);
  if (!action) {
    PrintError("action \"" + typed.action + "\" is not one of " + kTypedActionForms);
    return kExitUsage;
  }
  // An empty --days goes through the same parser as a typed one, as the every-day letters.
  const std::string days = typed.days.empty() ? kEveryDay : typed.days;
  const std::optional<uint8_t> weekdays = ParseTypedWeekdays(days);
  if (!weekdays) {
    PrintError("--days \"" + days + "\" is not weekdays: " + TypedWeekdayForms());
    return kExitUsage;
  }
  entry.Weekdays = *weekdays;
  entry.Action = *action;
  entry.FileName = typed.file;
  // The entry is fully built from what was typed before connecting. The change only hands it to
  // AddScheduleEntry, whose refusal reason is printed.
  return EditSchedule(
      context, "schedule add",
      [&](DeviceConfig& config) {
        const ScheduleRefusal refusal = AddScheduleEntry(config, entry);
        if (refusal != ScheduleRefusal::kNone) {
          PrintError("entry refused: " + DescribeRefusal(refusal) + "; nothing was written");
          return kExitUsage;
        }
        return kExitDone;
      },
      json);
}

int RunScheduleDeleteCommand(CliContext& context, const std::vector<int>& rows, bool json) {
  return EditSchedule(
      context, "schedule delete",
      [&](DeviceConfig& config) {
        // Rows are first marked in a mask, so a row given twice is deleted once. Every row is also
        // checked before any deletion: on a three-entry schedule, "2 2" marks one entry and "2 5"
        // deletes nothing.
        std::vector<bool> selected(static_cast<size_t>(config.ScheduleCount), false);
        for (const int row : rows) {
          // Rows count from 1, as the list prints them. Row 0, or a row past ScheduleCount,
          // refuses the whole delete.
          if (row < 1 || row > config.ScheduleCount) {
            PrintError("there is no row " + std::to_string(row) + "; the schedule has " +
                       std::to_string(config.ScheduleCount) + " entries; nothing was written");
            return kExitUsage;
          }
          // Row 3 marks index 2.
          selected[static_cast<size_t>(row - 1)] = true;
        }
        DeleteScheduleEntries(config, selected);
        return kExitDone;
      },
      json);
}
