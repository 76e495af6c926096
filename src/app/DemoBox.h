#pragma once

#include <cstdint>
#include <string>

#include "sim/BackgroundBox.h"

// The simulated box of the demo mode, on a pseudo-terminal inside the program. While it runs,
// SIGUSR1 unplugs it and SIGUSR2 plugs it back in, as with the separate simulator program.
class DemoBox {
 public:
  DemoBox() = default;
  ~DemoBox();
  DemoBox(const DemoBox&) = delete;
  DemoBox& operator=(const DemoBox&) = delete;

  // False when no pseudo-terminal could be made.
  bool Start(uint8_t modelCode);
  const std::string& Path() const { return m_box.Path(); }

 private:
  BackgroundBox m_box;
  bool m_bRunning = false;
};
