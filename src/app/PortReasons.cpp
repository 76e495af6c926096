/*
 * Turns the candidate ports of a failed attempt into path and reason pairs in the window's
 * language: a port with a recorded problem gets that problem's text, a busy one also the programs
 * holding it, and every other candidate gets the no-answer text.
 */
#include "app/PortReasons.h"

#include <algorithm>

#include "lang/AddedTexts.h"
#include "platform/PortHolders.h"
#include "platform/SystemError.h"

namespace {

// The command line's reasons, in the window's language; the system's own words stay as the
// system gives them.
std::string OpenErrorText(const PortProblem& problem, int languageIndex) {
  // Known errors have texts of their own; None and Other leave the switch and get the generic text
  // followed by the system's own words for systemError.
  switch (problem.error) {
    case PortOpenError::Missing:
      return GetAddedText(languageIndex, AddedText::kPortMissing);
    case PortOpenError::Permission:
      return GetAddedText(languageIndex, AddedText::kPortPermission);
    case PortOpenError::Busy:
      return GetAddedText(languageIndex, AddedText::kPortBusy);
    case PortOpenError::NotATerminal:
      return GetAddedText(languageIndex, AddedText::kPortNotATerminal);
    case PortOpenError::None:
    case PortOpenError::Other:
      break;
  }
  return GetAddedText(languageIndex, AddedText::kPortCannotOpen) +
         SystemErrorText(problem.systemError);
}

std::string ProblemReason(const PortProblem& problem, int languageIndex) {
  std::string reason = OpenErrorText(problem, languageIndex);
  if (problem.error != PortOpenError::Busy) {
    return reason;
  }
  // Holders are looked up only for busy ports; with two found the reason reads "<busy text>: a
  // (pid 10), b (pid 11)", and with none it stays the busy text alone.
  const std::vector<PortHolder> holders = FindPortHolders(problem.path);
  for (size_t i = 0; i < holders.size(); ++i) {
    reason +=
        (i == 0 ? ": " : ", ") + holders[i].name + " (pid " + std::to_string(holders[i].pid) + ")";
  }
  return reason;
}

}  // namespace

std::vector<PortOutcome> ExplainPorts(const std::vector<std::string>& candidates,
                                      const std::vector<PortProblem>& problems, int languageIndex) {
  std::vector<PortOutcome> outcomes;
  for (const std::string& path : candidates) {
    // A candidate missing from problems gets the no-answer text; if problems holds a path twice,
    // only its first entry counts.
    const auto problem = std::find_if(problems.begin(), problems.end(),
                                      [&path](const PortProblem& p) { return p.path == path; });
    outcomes.push_back({path, problem == problems.end()
                                  ? GetAddedText(languageIndex, AddedText::kPortNoAnswer)
                                  : ProblemReason(*problem, languageIndex)});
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
