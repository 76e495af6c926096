#pragma once

#include <string>
#include <vector>

#include "link/Identify.h"

// A port an attempt looked at, and why no box was found on it: in the words of the command
// line, with the programs holding a busy port where the system names them. Empty before the
// first attempt.
struct PortOutcome {
  std::string path;
  std::string reason;
};

// The outcome of each candidate of an attempt that found no box, in languageIndex: a port in
// problems could not be opened; every other one opened but gave no acceptable answer.
std::vector<PortOutcome> ExplainPorts(const std::vector<std::string>& candidates,
                                      const std::vector<PortProblem>& problems, int languageIndex);

// The candidates before any attempt, with no reason yet.
std::vector<PortOutcome> UntriedPorts(const std::vector<std::string>& candidates);
