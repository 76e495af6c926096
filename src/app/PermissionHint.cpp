/*
 * Builds the translated permission hint by putting a port path in place of %1, either for the
 * first refused port or, through PermissionHints, only for refused ports not hinted yet.
 */
#include "app/PermissionHint.h"

#include "lang/AddedTexts.h"
#include "lang/Placeholder.h"

std::string PermissionHintFor(const std::string& path, int languageIndex) {
  return ReplacePlaceholder(GetAddedText(languageIndex, AddedText::kPermissionHint), "%1", path);
}

std::string PermissionHint(const std::vector<PortProblem>& problems, int languageIndex) {
  for (const PortProblem& problem : problems) {
    if (problem.error == PortOpenError::Permission) {
      return PermissionHintFor(problem.path, languageIndex);
    }
  }
  return {};
}

std::string PermissionHints::TakeNewHint(const std::vector<PortProblem>& problems,
                                         int languageIndex) {
  for (const PortProblem& problem : problems) {
    if (problem.error != PortOpenError::Permission) {
      continue;
    }
    // insert gives false for a path already in the set, so a port hinted once is skipped on later
    // calls.
    if (!m_hintedPorts.insert(problem.path).second) {
      continue;
    }
    return PermissionHintFor(problem.path, languageIndex);
  }
  return {};
}
