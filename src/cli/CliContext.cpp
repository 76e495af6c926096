/*
 * Holds the console plumbing every command shares: error lines, change lines, the connection to a
 * box and the naming of a box's files. Connect opens the link through the given ports or through
 * discovery, retrying until the wait runs out when one is set. When it fails, it folds each port's
 * open problem into one error line. BoxFileStem and BoxPathIn read the model code from identity,
 * the object OpenLink is handed during Connect.
 */
#include "cli/CliContext.h"

#include <iostream>
#include <utility>

#include "cli/CliOutput.h"
#include "cli/PortWait.h"
#include "link/ModelTable.h"
#include "platform/PortList.h"
#include "platform/Utf8Path.h"

void PrintChange(const CliContext& context, const std::string& text) {
  if (!context.quiet) {
    Out() << text << std::endl;
  }
}

void PrintError(const std::string& text) {
  Err() << "velmora-cli: " << text << std::endl;
}

bool CliContext::Connect(bool quiet) {
  if (trace) {
    // One insertion a line: boxes served at once trace on the same stream.
    link.SetTrace([label = traceLabel](std::string_view line) {
      std::cerr << (label + std::string(line) + '\n');
    });
  }
  std::vector<std::string> candidates;
  std::vector<PortProblem> problems;
  const auto attempt = [&] {
    // Candidates are recomputed on every attempt, so a port that appears during the wait is tried.
    // Problems are cleared each time, so the final message lists only the last attempt's failures.
    candidates = CandidatePorts(ports);
    problems.clear();
    PortSource source{[&] { return candidates; }};
    return OpenLink(link, identity, source, &problems, &connectedPort);
  };
  // Only the box the command starts with is waited for; a box restarting later has its own
  // rules.
  const int waited = std::exchange(waitSeconds, 0);
  // With no wait the link is tried once; otherwise AttemptUntil repeats the attempt for the
  // consumed waitSeconds.
  if (waited > 0 ? AttemptUntil(ports, std::chrono::seconds(waited), attempt) : attempt()) {
    return true;
  }
  if (quiet) {
    return false;
  }
  std::string text =
      waited > 0 ? "no box appeared within " + std::to_string(waited) + " s" : "no box found";
  if (candidates.empty()) {
    text += " (no USB serial port present; give one with --port PATH)";
  }
  for (const auto& problem : problems) {
    text += "; " + problem.path + ": " + DescribePortOpenError(problem.error, problem.systemError);
  }
  PrintError(text);
  return false;
}

std::string CliContext::BoxFileStem() const {
  StderrNotices notices;
  std::string name = ModelName(identity.ModelCode, notices);
  if (name.empty()) {
    name = "model" + std::to_string(identity.ModelCode);
  }
  for (char& c : name) {
    // Spaces and slashes become underscores, e.g. a model name "A B/C" gives "A_B_C", so the stem
    // stays one path segment.
    c = c == ' ' || c == '/' ? '_' : c;
  }
  return boxTag + "_" + name;
}

std::string CliContext::BoxPathIn(const std::string& folder) const {
  // Without a boxTag the folder is returned unchanged, as for a single box.
  return boxTag.empty() ? folder : PathToUtf8(PathFromUtf8(folder) / PathFromUtf8(BoxFileStem()));
}

void StderrNotices::MessageBox(const std::string& text, const std::string& caption) {
  PrintError(caption.empty() ? text : caption + ": " + text);
}
