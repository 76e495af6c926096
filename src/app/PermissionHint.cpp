#include "app/PermissionHint.h"

std::string PermissionHintFor(const std::string& path) {
  return "No permission to open " + path +
         ": add your user to the dialout group, then log in again.";
}

std::string PermissionHint(const std::vector<PortProblem>& problems) {
  for (const PortProblem& problem : problems) {
    if (problem.error == PortOpenError::Permission) {
      return PermissionHintFor(problem.path);
    }
  }
  return {};
}

std::string PermissionHints::TakeNewHint(const std::vector<PortProblem>& problems) {
  for (const PortProblem& problem : problems) {
    if (problem.error != PortOpenError::Permission) {
      continue;
    }
    if (!m_hintedPorts.insert(problem.path).second) {
      continue;
    }
    return PermissionHintFor(problem.path);
  }
  return {};
}
