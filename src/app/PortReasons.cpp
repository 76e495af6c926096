#include "app/PortReasons.h"

#include <algorithm>

#include "platform/PortHolders.h"

namespace {

constexpr const char* kNoAnswer = "no answer";

std::string ProblemReason(const PortProblem& problem) {
  std::string reason = DescribePortOpenError(problem.error, problem.systemError);
  if (problem.error != PortOpenError::Busy) {
    return reason;
  }
  const std::vector<PortHolder> holders = FindPortHolders(problem.path);
  for (size_t i = 0; i < holders.size(); ++i) {
    reason +=
        (i == 0 ? ": " : ", ") + holders[i].name + " (pid " + std::to_string(holders[i].pid) + ")";
  }
  return reason;
}

}  // namespace

std::vector<PortOutcome> ExplainPorts(const std::vector<std::string>& candidates,
                                      const std::vector<PortProblem>& problems) {
  std::vector<PortOutcome> outcomes;
  for (const std::string& path : candidates) {
    const auto problem = std::find_if(problems.begin(), problems.end(),
                                      [&path](const PortProblem& p) { return p.path == path; });
    outcomes.push_back({path, problem == problems.end() ? kNoAnswer : ProblemReason(*problem)});
  }
  return outcomes;
}

std::vector<PortOutcome> UntriedPorts(const std::vector<std::string>& candidates) {
  std::vector<PortOutcome> outcomes;
  for (const std::string& path : candidates) {
    outcomes.push_back({path, {}});
  }
  return outcomes;
}
