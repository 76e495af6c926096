#pragma once

#include "app/StartupValues.h"
#include "link/CXmit.h"
#include "link/Identify.h"

// The configurator's single instances: fixed at start-up or owned by the link, they live for
// the whole run and the windows work on them by reference.
struct ProgramWide {
  StartupValues startup;
  CXmit link;
  BoxIdentity identity;
  PortSource ports;
  bool demo = false;  // the ports lead to the program's own simulated box
};
