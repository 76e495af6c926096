#include "app/DemoHowTo.h"

// On this platform the demo how-to is always the command-line text.
AddedText DemoHowToText() {
  return AddedText::kDemoHowTo;
}
