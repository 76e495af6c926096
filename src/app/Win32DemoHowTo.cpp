#include "app/DemoHowTo.h"

// A Windows user starts programs from the Start menu, not from a command line.
AddedText DemoHowToText() {
  return AddedText::kDemoFromStartMenu;
}
