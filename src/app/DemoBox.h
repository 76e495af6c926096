#pragma once

#include <cstdint>

#include "link/Identify.h"
#include "sim/BoxModel.h"

// The simulated box of the demo mode, inside the program on a line of its own. On Linux,
// SIGUSR1 unplugs it and SIGUSR2 plugs it back in, as with the separate simulator program.
class DemoBox {
 public:
  explicit DemoBox(uint8_t modelCode);
  ~DemoBox();
  DemoBox(const DemoBox&) = delete;
  DemoBox& operator=(const DemoBox&) = delete;

  // The demo's one port, opened onto this box; valid while the box lives.
  PortSource Ports();

 private:
  BoxModel m_box;
};
