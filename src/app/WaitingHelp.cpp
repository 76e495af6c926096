/*
 * Composes the waiting help: the ports looked at with their reasons, or the no-port text, then any
 * permission hint, then a line on unplugging the demo or on starting it.
 */
#include "app/WaitingHelp.h"

#include "app/DemoHowTo.h"
#include "app/PermissionHint.h"
#include "lang/AddedTexts.h"

std::string WaitingHelpText(const std::vector<PortOutcome>& ports,
                            const std::vector<PortProblem>& problems, bool demo,
                            int languageIndex) {
  std::string text;
  if (ports.empty()) {
    text = GetAddedText(languageIndex, AddedText::kNoPortFound);
  } else {
    text = GetAddedText(languageIndex, AddedText::kPortsLookedAt);
    // As the command line lists them after "no box found".
    for (size_t i = 0; i < ports.size(); ++i) {
      // Two ports read "a: r1; b" when only the first has a reason.
      text += (i == 0 ? "" : "; ") + ports[i].path;
      if (!ports[i].reason.empty()) {
        text += ": " + ports[i].reason;
      }
    }
  }
  const std::string hint = PermissionHint(problems, languageIndex);
  if (!hint.empty()) {
    text += "\n" + hint;
  }
  text += "\n";
  text += GetAddedText(languageIndex, demo ? AddedText::kDemoUnplugged : DemoHowToText());
  return text;
}
