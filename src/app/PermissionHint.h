#pragma once

#include <set>
#include <string>
#include <vector>

#include "link/Identify.h"

// What is wrong with a port the user may not open, and how to fix it, in languageIndex.
std::string PermissionHintFor(const std::string& path, int languageIndex);

// The hint for the first port in problems refused for lack of permission; empty when none is.
std::string PermissionHint(const std::vector<PortProblem>& problems, int languageIndex);

// A USB serial port the user may not open looks exactly like no box at all, so the user is
// told once per port what is wrong and how to fix it.
class PermissionHints {
 public:
  // The hint for the first port in problems refused for lack of permission that has not been
  // hinted yet; empty when there is none.
  std::string TakeNewHint(const std::vector<PortProblem>& problems, int languageIndex);

 private:
  std::set<std::string> m_hintedPorts;
};
