/*
 * Builds the headend lineup. It reads each box's configuration, from one box or from every port
 * through RunOnEveryPort, and keeps each configuration in a Configs map keyed by port. RowsOf
 * pairs every BoxRun with its kept configuration and computes its signal plan. FindingsOf gathers
 * each box's plan findings and the cross-box checks, errors first. One of PrintTable, PrintCsv or
 * PrintJson renders rows and findings, and RunLineupCommand turns the result into an exit code.
 */
#include "cli/LineupCommand.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "cli/AllBoxes.h"
#include "cli/BoxConfigEdit.h"
#include "cli/PlanReport.h"
#include "lang/AddedTexts.h"
#include "plan/CrossBoxChecks.h"
#include "plan/PlanTexts.h"

namespace {

// One box of the lineup, or a port that gave none.
struct Row {
  // The port the run reported, or "-" when a single-box read got no answer.
  std::string port;
  std::string outcome;  // "ok", or why there is no configuration
  std::string name;
  BoxRecord box;
  SignalPlan plan;
  // True only when the box answered and its configuration was kept; name, box and plan are filled
  // only then.
  bool read = false;
};

// A finding ready to print: a box's own findings carry its port as a prefix, cross-box ones only
// their own text.
struct Finding {
  PlanLevel level;
  std::string text;
};

// Holds configurations per port. Keep locks so that reads on several ports at once can store into
// it. Of takes no lock; RowsOf calls it only after ReadBoxes has returned.
class Configs {
 public:
  void Keep(const std::string& port, const DeviceConfig& config) {
    const std::lock_guard lock(m_mutex);
    // A port stored twice keeps its last configuration.
    m_port[port] = config;
  }
  const DeviceConfig* Of(const std::string& port) const {
    const auto found = m_port.find(port);
    return found == m_port.end() ? nullptr : &found->second;
  }

 private:
  std::mutex m_mutex;
  std::map<std::string, DeviceConfig> m_port;
};

// The read callback for one box: it connects, reads and decodes the record, then keeps the
// configuration under the port it connected on. On any failure it returns that exit code and keeps
// nothing.
int ReadOneBox(CliContext& context, Configs& configs) {
  if (!context.Connect()) {
    return kExitNoBox;
  }
  std::vector<uint8_t> record;
  DeviceConfig config;
  if (const int rc = ReadBoxConfigOrSay(context, record, config); rc != kExitDone) {
    return rc;
  }
  configs.Keep(context.connectedPort, config);
  return kExitDone;
}

// Without all, a fresh context takes base's ports, trace and wait settings, and its result is
// wrapped as a one-element BoxRun list shaped like RunOnEveryPort's.
std::vector<BoxRun> ReadBoxes(const CliContext& base, bool all, Configs& configs) {
  const BoxCommand read = [&configs](CliContext& box) { return ReadOneBox(box, configs); };
  if (all) {
    return RunOnEveryPort(base, false, read);
  }
  std::vector<BoxRun> runs(1);
  CliContext context;
  context.ports = base.ports;
  context.trace = base.trace;
  context.waitSeconds = base.waitSeconds;
  runs[0].exitCode = read(context);
  // An empty connectedPort after the read means no box answered.
  runs[0].answered = !context.connectedPort.empty();
  runs[0].port = runs[0].answered ? context.connectedPort : "-";
  runs[0].identity = context.identity;
  return runs;
}

// Gives one row per run, in run order. A box that connected but whose read failed has no kept
// configuration, so it stays unread with only its outcome text.
std::vector<Row> RowsOf(const std::vector<BoxRun>& runs, const Configs& configs) {
  std::vector<Row> rows;
  for (const BoxRun& run : runs) {
    Row row;
    row.port = run.port;
    row.outcome = OutcomeText(run);
    const DeviceConfig* config = configs.Of(run.port);
    if (run.answered && config) {
      row.read = true;
      row.name = ModelNameOf(run);
      row.box = {run.port, run.identity.ModelCode, *config};
      row.plan = PlanOfRecord(*config, run.identity.ModelCode);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<Finding> FindingsOf(const std::vector<Row>& rows) {
  std::vector<Finding> findings;
  std::vector<BoxRecord> boxes;
  for (const Row& row : rows) {
    if (!row.read) {
      continue;
    }
    boxes.push_back(row.box);
    for (const PlanFinding& finding : row.plan.findings) {
      findings.push_back(
          {finding.level, row.port + ": " + PlanFindingText(finding, kCommandLineLanguage)});
    }
  }
  // The cross-box checks see only the boxes whose configuration was read.
  for (const CrossBoxFinding& finding : CheckAcrossBoxes(boxes)) {
    findings.push_back({finding.level, finding.text});
  }
  // stable_partition moves errors ahead of warnings and keeps the port order within each group.
  std::stable_partition(findings.begin(), findings.end(),
                        [](const Finding& f) { return f.level == PlanLevel::kError; });
  return findings;
}

std::string LevelWord(PlanLevel level) {
  return level == PlanLevel::kError ? "error" : "warning";
}

// The cells of a box's row, in the columns' order; a port without a box has its outcome.
std::vector<std::string> Cells(const Row& row) {
  if (!row.read) {
    return {row.port, row.outcome};
  }
  const DeviceConfig& c = row.box.config;
  std::vector<std::string> cells = {
      row.port,
      std::to_string(row.box.modelCode),
      row.name,
      row.plan.hasChannelLimit ? std::to_string(c.FrequencyKHz) + " kHz" : "IP",
      row.plan.hasChannelLimit ? PlanChannelText(row.plan, kCommandLineLanguage) : "-",
      row.plan.hasChannelLimit && row.plan.capacityBps ? MbpsText(*row.plan.capacityBps, 2) : "-",
      MbpsText(row.plan.loadBps, 1)};
  // Adds one cell per program the plan has a load for, lettered from 'A'; a second program with
  // service id 1002, LCN 5 and name "News" becomes "B 1002/5 News".
  for (size_t k = 0; k < row.plan.programLoadsBps.size(); ++k) {
    const ProgramConfig& program = c.Programs[k];
    cells.push_back(std::string(1, static_cast<char>('A' + k)) + " " +
                    std::to_string(program.ServiceId) + "/" + std::to_string(program.Lcn) + " " +
                    program.Name);
  }
  return cells;
}

void PrintTable(const std::vector<Row>& rows, const std::vector<Finding>& findings) {
  std::vector<std::vector<std::string>> table = {
      {"PORT", "MODEL", "NAME", "FREQUENCY", "CHANNEL", "CAPACITY", "LOAD", "PROGRAMS (SID/LCN)"}};
  for (const Row& row : rows) {
    table.push_back(Cells(row));
  }
  // A column's width is its widest cell over the header and all rows, but each line's last cell is
  // never measured. An unread row {port, outcome} therefore widens only PORT, and its outcome runs
  // free after it.
  std::vector<size_t> widths;
  for (const auto& cells : table) {
    widths.resize(std::max(widths.size(), cells.size()));
    for (size_t k = 0; k + 1 < cells.size(); ++k) {
      widths[k] = std::max(widths[k], cells[k].size());
    }
  }
  for (const auto& cells : table) {
    std::string line;
    for (size_t k = 0; k < cells.size(); ++k) {
      line += cells[k];
      if (k + 1 < cells.size()) {
        // Each cell is padded to its column width plus two spaces: a port "p1" under a 4-wide
        // column is followed by 4 spaces.
        line += std::string(widths[k] - cells[k].size() + 2, ' ');
      }
    }
    std::cout << line << '\n';
  }
  std::cout << '\n';
  for (const Finding& finding : findings) {
    std::cout << LevelWord(finding.level) << ": " << finding.text << '\n';
  }
  if (findings.empty()) {
    std::cout << "no findings\n";
  }
  std::cout << std::flush;
}

// Device texts hold no double quote and no line break (they travel as "." and "'"): only a
// comma needs the cell quoted.
std::string CsvCell(const std::string& text) {
  return text.find(',') == std::string::npos ? text : "\"" + text + "\"";
}

// Writes rows to stdout with CRLF line ends and a fixed two-program layout. Unread ports and all
// findings go to stderr, so stdout carries only the header and data lines.
void PrintCsv(const std::vector<Row>& rows, const std::vector<Finding>& findings) {
  std::cout << "port,model,name,frequency_khz,channel,capacity_mbps,load_mbps,"
               "a_service_id,a_lcn,a_name,b_service_id,b_lcn,b_name\r\n";
  for (const Row& row : rows) {
    if (!row.read) {
      PrintError(row.port + ": " + row.outcome);
      continue;
    }
    const DeviceConfig& c = row.box.config;
    // Keeps only the number of MbpsText's result: "24.13 Mb/s" becomes "24.13".
    const auto mbps = [](int64_t bps, int decimals) {
      const std::string text = MbpsText(bps, decimals);
      return text.substr(0, text.find(' '));
    };
    std::vector<std::string> cells = {
        row.port,
        std::to_string(row.box.modelCode),
        row.name,
        row.plan.hasChannelLimit ? std::to_string(c.FrequencyKHz) : "",
        row.plan.hasChannelLimit && row.plan.channel ? ChannelText(*row.plan.channel) : "",
        row.plan.capacityBps ? mbps(*row.plan.capacityBps, 2) : "",
        mbps(row.plan.loadBps, 1)};
    // Always writes two program groups, left empty when the plan carries fewer programs, so every
    // line has the header's 13 columns.
    for (size_t k = 0; k < 2; ++k) {
      const bool carried = k < row.plan.programLoadsBps.size();
      cells.push_back(carried ? std::to_string(c.Programs[k].ServiceId) : "");
      cells.push_back(carried ? std::to_string(c.Programs[k].Lcn) : "");
      cells.push_back(carried ? c.Programs[k].Name : "");
    }
    std::string line;
    for (const std::string& cell : cells) {
      line += (line.empty() ? "" : ",") + CsvCell(cell);
    }
    std::cout << line << "\r\n";
  }
  std::cout << std::flush;
  for (const Finding& finding : findings) {
    PrintError(LevelWord(finding.level) + ": " + finding.text);
  }
}

// Every row appears; unread ones have only port and outcome, read ones add name and PlanJson's
// plan.
void PrintJson(const std::vector<Row>& rows, const std::vector<Finding>& findings) {
  nlohmann::json boxes = nlohmann::json::array();
  for (const Row& row : rows) {
    nlohmann::json box = {{"port", row.port}, {"outcome", row.outcome}};
    if (row.read) {
      box["name"] = row.name;
      box["plan"] = PlanJson(row.box.config, row.box.modelCode, row.plan);
    }
    boxes.push_back(box);
  }
  nlohmann::json list = nlohmann::json::array();
  for (const Finding& finding : findings) {
    list.push_back({{"level", LevelWord(finding.level)}, {"text", finding.text}});
  }
  std::cout << nlohmann::json{{"boxes", boxes}, {"findings", list}}.dump(2) << std::endl;
}

}  // namespace

int RunLineupCommand(const CliContext& base, bool all, bool json, bool csv) {
  if (json && csv) {
    PrintError("lineup prints either --json or --csv, not both");
    return kExitUsage;
  }
  Configs configs;
  const std::vector<BoxRun> runs = ReadBoxes(base, all, configs);
  const std::vector<Row> rows = RowsOf(runs, configs);
  // When no row was read nothing goes to stdout. With all, each port's outcome goes to stderr, and
  // the exit code tells whether any box answered at all.
  if (std::none_of(rows.begin(), rows.end(), [](const Row& row) { return row.read; })) {
    // No runs at all means no candidate port existed.
    if (rows.empty()) {
      PrintError("no box found (no USB serial port present; give one with --port PATH)");
    }
    for (const Row& row : all ? rows : std::vector<Row>{}) {
      PrintError(row.port + ": " + row.outcome);
    }
    const bool answered =
        std::any_of(runs.begin(), runs.end(), [](const BoxRun& run) { return run.answered; });
    return answered ? kExitFailed : kExitNoBox;
  }
  const std::vector<Finding> findings = FindingsOf(rows);
  if (json) {
    PrintJson(rows, findings);
  } else if (csv) {
    PrintCsv(rows, findings);
  } else {
    PrintTable(rows, findings);
  }
  const bool errors = std::any_of(findings.begin(), findings.end(),
                                  [](const Finding& f) { return f.level == PlanLevel::kError; });
  const bool portsGiven = !base.ports.empty();
  const bool boxMissing = std::any_of(rows.begin(), rows.end(), [&](const Row& row) {
    // An unread row counts as missing when ports were named with --port, or when its outcome is
    // anything other than "no box". A probed candidate port that simply held no box is not
    // counted.
    return !row.read && (portsGiven || row.outcome != "no box");
  });
  return errors || boxMissing ? kExitFailed : kExitDone;
}
