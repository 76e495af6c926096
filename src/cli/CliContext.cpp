#include "cli/CliContext.h"

#include <iostream>

#include "platform/PortList.h"

void PrintError(const std::string& text) {
  std::cerr << "velmora-cli: " << text << std::endl;
}

bool CliContext::Connect(bool quiet) {
  if (trace) {
    link.SetTrace([](std::string_view line) { std::cerr << line << '\n'; });
  }
  const std::vector<std::string> candidates = CandidatePorts(ports);
  PortSource source{[&] { return candidates; }};
  std::vector<PortProblem> problems;
  if (OpenLink(link, identity, source, &problems, &connectedPort)) {
    return true;
  }
  if (quiet) {
    return false;
  }
  std::string text = "no box found";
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
