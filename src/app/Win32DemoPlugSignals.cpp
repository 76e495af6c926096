#include "app/DemoPlugSignals.h"

// Windows has no user signals to pull the plug with; the demo box stays plugged in.
void RouteDemoPlugSignals(BoxModel*) {}
