#include "app/PermissionHint.h"

std::string PermissionHints::TakeNewHint(const std::vector<PortProblem>& problems) {
  for (const PortProblem& problem : problems) {
    if (problem.error != PortOpenError::Permission) {
      continue;
    }
    if (!m_hintedPorts.insert(problem.path).second) {
      continue;
    }
    return "No permission to open " + problem.path +
           ": add your user to the dialout group, then log in again.";
  }
  return {};
}
