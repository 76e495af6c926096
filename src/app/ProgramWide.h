#pragma once

#include <functional>
#include <memory>

#include "app/StartupValues.h"
#include "link/CXmit.h"
#include "link/Identify.h"
#include "platform/PortWatcher.h"

// Starts a watcher that calls its argument when a port may have appeared.
using PortWatchStart =
    std::function<std::unique_ptr<PortWatcher>(std::function<void()> onPortAppeared)>;

// The configurator's single instances: fixed at start-up or owned by the link, they live for
// the whole run and the windows work on them by reference.
struct ProgramWide {
  StartupValues startup;
  CXmit link;
  BoxIdentity identity;
  PortSource ports;
  PortWatchStart watchPorts;  // unset: only the timed attempts look for a new port
  bool demo = false;          // the ports lead to the program's own simulated box
};
