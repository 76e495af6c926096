/*
 * Holds a simulated box for the demo and gives the window a port source with one port name, each
 * opening of which connects to that box; plug signals reach the box from construction until
 * destruction.
 */
#include "app/DemoBox.h"

#include <memory>

#include "app/DemoPlugSignals.h"
#include "sim/InProcessPort.h"

namespace {

// The name the waiting help shows for the demo's port.
constexpr const char* kDemoPortName = "demo";

SimOptions DemoOptions(uint8_t modelCode) {
  SimOptions options;
  options.modelCode = modelCode;
  return options;
}

}  // namespace

DemoBox::DemoBox(uint8_t modelCode) : m_box(DemoOptions(modelCode)) {
  RouteDemoPlugSignals(&m_box);
}

DemoBox::~DemoBox() {
  RouteDemoPlugSignals(nullptr);
}

PortSource DemoBox::Ports() {
  PortSource ports;
  ports.list = [] { return std::vector<std::string>{kDemoPortName}; };
  ports.open = [this](const std::string&) {
    PortOpenResult opened;
    // Each open makes a new port on the same m_box, so every port depends on this object staying
    // alive.
    opened.port = std::make_unique<InProcessPort>(m_box);
    return opened;
  };
  return ports;
}
