#include "app/WaitingHelp.h"

#include "app/PermissionHint.h"

std::string WaitingHelpText(const std::vector<std::string>& ports,
                            const std::vector<PortProblem>& problems, bool demo) {
  std::string text;
  if (ports.empty()) {
    text = kNoPortFoundText;
  } else {
    text = kPortsLookedAtText;
    for (size_t i = 0; i < ports.size(); ++i) {
      text += (i == 0 ? "" : ", ") + ports[i];
    }
  }
  const std::string hint = PermissionHint(problems);
  if (!hint.empty()) {
    text += "\n" + hint;
  }
  text += "\n";
  text += demo ? kDemoUnpluggedText : kDemoHowToText;
  return text;
}
