#include "cli/CliContext.h"

#include <iostream>
#include <utility>

#include "cli/PortWait.h"
#include "platform/PortList.h"

void PrintError(const std::string& text) {
  std::cerr << "velmora-cli: " << text << std::endl;
}

bool CliContext::Connect(bool quiet) {
  if (trace) {
    link.SetTrace([](std::string_view line) { std::cerr << line << '\n'; });
  }
  std::vector<std::string> candidates;
  std::vector<PortProblem> problems;
  const auto attempt = [&] {
    candidates = CandidatePorts(ports);
    problems.clear();
    PortSource source{[&] { return candidates; }};
    return OpenLink(link, identity, source, &problems, &connectedPort);
  };
  // Only the box the command starts with is waited for; a box restarting later has its own
  // rules.
  const int waited = std::exchange(waitSeconds, 0);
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

void StderrNotices::MessageBox(const std::string& text, const std::string& caption) {
  PrintError(caption.empty() ? text : caption + ": " + text);
}
