#include "app/DemoBox.h"

#include <signal.h>

namespace {

BoxModel* g_demoBox = nullptr;

// The plug flag is a lock-free atomic, so setting it from a signal handler is safe.
void OnUnplug(int) {
  g_demoBox->SetUnplugged(true);
}
void OnReplug(int) {
  g_demoBox->SetUnplugged(false);
}

}  // namespace

bool DemoBox::Start(uint8_t modelCode) {
  SimOptions options;
  options.modelCode = modelCode;
  if (!m_box.Start(options)) {
    return false;
  }
  m_bRunning = true;
  g_demoBox = &m_box.Box();
  signal(SIGUSR1, OnUnplug);
  signal(SIGUSR2, OnReplug);
  return true;
}

DemoBox::~DemoBox() {
  if (!m_bRunning) {
    return;
  }
  signal(SIGUSR1, SIG_DFL);
  signal(SIGUSR2, SIG_DFL);
  g_demoBox = nullptr;
  m_box.Stop();
}
