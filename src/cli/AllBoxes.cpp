/*
 * Runs one command on every candidate port at once and reports what became of each. RunOnEveryPort
 * gives each port its own thread running RunOneBox, which builds a fresh context for that port,
 * runs the command with an OutputCapture over the run's own out and err streams, and writes
 * progress and the outcome word onto the shared BoxBoard. Once every thread has been joined,
 * RunOnAllBoxes turns the runs into a text report or a JSON list and folds them into one exit
 * code. Each outcome rests on the run's exit code, on whether a box identified itself, and on the
 * last line of its stderr.
 */
#include "cli/AllBoxes.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "cli/BoxBoard.h"
#include "cli/CliOutput.h"
#include "link/ModelTable.h"
#include "platform/PortList.h"

namespace {

// Empty lines are dropped, so a trailing newline or a blank line adds no entry.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) {
      lines.push_back(line);
    }
  }
  return lines;
}

// A line on the tool's stderr without the tool's name, as the report quotes it.
std::string WithoutToolName(const std::string& line) {
  static const std::string kPrefix = "velmora-cli: ";
  // Only a line that begins with exactly this prefix is shortened; any other line is returned
  // whole.
  return line.starts_with(kPrefix) ? line.substr(kPrefix.size()) : line;
}

// The port's name below /dev (else its last path part), kept to characters every file system
// takes: "ttyACM0", "pts_3".
std::string BoxTag(const std::string& port) {
  static const std::string kDevices = "/dev/";
  // "/dev/pts/3" keeps "pts/3", and the slash then becomes '_', giving "pts_3"; a path outside
  // /dev keeps only its file name.
  std::string tag = port.starts_with(kDevices) ? port.substr(kDevices.size())
                                               : std::filesystem::path(port).filename().string();
  for (char& c : tag) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '-' && c != '.') {
      c = '_';
    }
  }
  // A name with no characters left, such as one from a path ending in a slash, is tagged "port".
  return tag.empty() ? "port" : tag;
}

// A model name nobody knows is shown as its code; the box still gets its line.
class QuietNotices : public Notices {
 public:
  void MessageBox(const std::string&, const std::string&) override {}
  void Beep(int, int) override {}
};

}  // namespace

std::string ModelNameOf(const BoxRun& run) {
  QuietNotices quiet;
  const std::string name = ModelName(run.identity.ModelCode, quiet);
  // ModelName gives an empty name for a code it does not know, so code 7 shows as "model 7".
  return name.empty() ? "model " + std::to_string(run.identity.ModelCode) : name;
}

namespace {

const char* OutcomeWord(const BoxRun& run) {
  // With no box answering, only kExitNoBox counts as "no box"; any other code, such as a refused
  // command line, is "failed". A box that answered is "ok" only with kExitDone.
  if (!run.answered) {
    return run.exitCode == kExitNoBox ? "no box" : "failed";
  }
  return run.exitCode == kExitDone ? "ok" : "failed";
}

}  // namespace

std::string OutcomeText(const BoxRun& run) {
  std::string text = OutcomeWord(run);
  const std::vector<std::string> errors = Lines(run.err.str());
  // The reason is added only to a run that did not end in kExitDone, and it is the last non-empty
  // line on its stderr.
  if (run.exitCode != kExitDone && !errors.empty()) {
    text += ": " + WithoutToolName(errors.back());
  }
  return text;
}

namespace {

void RunOneBox(const CliContext& base, const BoxCommand& command, BoxBoard& board, size_t index,
               BoxRun& run) {
  OutputCapture capture(run.out, run.err);
  // A fresh context holds only this port, so the command opens its own link; only the listed
  // settings are taken from the shared one.
  CliContext context;
  context.ports = {run.port};
  context.trace = base.trace;
  context.waitSeconds = base.waitSeconds;
  context.startFolder = base.startFolder;
  context.raw = base.raw;
  context.quiet = base.quiet;
  context.boxProgress = &board.Strip(index);
  context.traceLabel = run.port + ": ";
  context.boxTag = BoxTag(run.port);
  context.strictPlan = base.strictPlan;
  board.SetText(index, "working");
  run.exitCode = command(context);
  // The command fills connectedPort only once a box has identified itself, which is what makes the
  // run count as answered.
  run.answered = !context.connectedPort.empty();
  run.identity = context.identity;
  board.SetText(index, OutcomeWord(run));
}

nlohmann::json OutputJson(const std::string& text) {
  // With exceptions turned off, text that is not JSON comes back as a discarded value; such output
  // is kept as a plain string instead.
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  return parsed.is_discarded() ? nlohmann::json(text) : parsed;
}

nlohmann::json RunJson(const BoxRun& run) {
  nlohmann::json out = {
      {"port", run.port}, {"outcome", OutcomeWord(run)}, {"exitCode", run.exitCode}};
  // Model, name and versions are given only for a box that answered; otherwise identity holds
  // nothing the box said.
  if (run.answered) {
    out["model"] = run.identity.ModelCode;
    out["name"] = ModelNameOf(run);
    out["firmware"] = run.identity.FirmwareVersion;
    out["hardware"] = run.identity.HardwareVersion;
  }
  nlohmann::json messages = nlohmann::json::array();
  for (const auto& line : Lines(run.err.str())) {
    messages.push_back(WithoutToolName(line));
  }
  out["messages"] = messages;
  out["output"] = OutputJson(run.out.str());
  return out;
}

void PrintReport(const std::vector<BoxRun>& runs) {
  size_t portWidth = 0;
  size_t nameWidth = 0;
  // A first pass finds the widest port and model name, so that every line's columns start at the
  // same place, two spaces past the widest.
  for (const auto& run : runs) {
    portWidth = std::max(portWidth, run.port.size());
    nameWidth = std::max(nameWidth, run.answered ? ModelNameOf(run).size() : 0);
  }
  int ok = 0;
  int failed = 0;
  int empty = 0;
  for (const auto& run : runs) {
    std::string line = run.port + std::string(portWidth - run.port.size() + 2, ' ');
    if (run.answered) {
      const std::string name = ModelNameOf(run);
      line += name + std::string(nameWidth - name.size() + 2, ' ') + "firmware " +
              std::to_string(run.identity.FirmwareVersion) + "  ";
    }
    std::cout << line << OutcomeText(run) << '\n';
    // What the command printed for the box, and any warning it had, below its line.
    std::vector<std::string> details = Lines(run.out.str());
    std::vector<std::string> errors = Lines(run.err.str());
    // The last stderr line of a failed run is already shown as its reason on the result line, so
    // it is not printed again below.
    if (run.exitCode != kExitDone && !errors.empty()) {
      errors.pop_back();
    }
    details.insert(details.end(), errors.begin(), errors.end());
    for (const auto& detail : details) {
      std::cout << "    " << WithoutToolName(detail) << '\n';
    }
    const std::string word = OutcomeWord(run);
    ok += word == "ok" ? 1 : 0;
    failed += word == "failed" ? 1 : 0;
    empty += word == "no box" ? 1 : 0;
  }
  // Boxes are the ok and failed runs; a failed run may also be a port where no box answered but
  // the command stopped with another code.
  std::cout << ok + failed << (ok + failed == 1 ? " box: " : " boxes: ") << ok << " ok, " << failed
            << " failed";
  if (empty > 0) {
    std::cout << "; " << empty << (empty == 1 ? " port" : " ports") << " without a box";
  }
  std::cout << std::endl;
}

}  // namespace

std::vector<BoxRun> RunOnEveryPort(const CliContext& base, bool showBoard,
                                   const BoxCommand& command) {
  // runs is sized before any thread starts, so the references handed to the threads stay valid.
  const std::vector<std::string> ports = CandidatePorts(base.ports);
  std::vector<BoxRun> runs(ports.size());
  if (ports.empty()) {
    return runs;
  }
  // The board draws only when stdout is a terminal and the caller wants it.
  BoxBoard board(std::cout, isatty(STDOUT_FILENO) != 0 && showBoard, ports);
  std::vector<std::jthread> threads;
  for (size_t k = 0; k < ports.size(); ++k) {
    runs[k].port = ports[k];
    threads.emplace_back(RunOneBox, std::cref(base), std::cref(command), std::ref(board), k,
                         std::ref(runs[k]));
  }
  // Clearing the jthreads joins each one, so every run is finished before the vector is returned.
  threads.clear();
  return runs;
}

int RunOnAllBoxes(const CliContext& base, bool json, const BoxCommand& command) {
  std::vector<BoxRun> runs = RunOnEveryPort(base, !json, command);
  // RunOnEveryPort returns nothing only when there was no candidate port at all.
  if (runs.empty()) {
    PrintError("no box found (no USB serial port present; give one with --port PATH)");
    return kExitNoBox;
  }
  // A command line refused before any box was asked is one fault, not one per box.
  if (std::all_of(runs.begin(), runs.end(),
                  [](const BoxRun& run) { return !run.answered && run.exitCode == kExitUsage; })) {
    std::cerr << runs.front().err.str() << std::flush;
    return kExitUsage;
  }
  if (json) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& run : runs) {
      list.push_back(RunJson(run));
    }
    std::cout << list.dump(2) << std::endl;
  } else {
    PrintReport(runs);
  }
  const bool anyBox =
      std::any_of(runs.begin(), runs.end(), [](const BoxRun& r) { return r.answered; });
  // With no box answering anywhere, the exit code is kExitNoBox even though the report was
  // printed.
  if (!anyBox) {
    return kExitNoBox;
  }
  // A port named on the command line was meant to hold a box; a port merely found need not.
  const bool portsGiven = !base.ports.empty();
  const bool allDone = std::all_of(runs.begin(), runs.end(), [&](const BoxRun& run) {
    // With ports found automatically, a port without a box does not spoil the result; with --port,
    // every port must hold a box that ended in kExitDone.
    return run.answered ? run.exitCode == kExitDone : !portsGiven && run.exitCode == kExitNoBox;
  });
  return allDone ? kExitDone : kExitFailed;
}
