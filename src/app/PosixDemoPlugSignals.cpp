#include <signal.h>

#include "app/DemoPlugSignals.h"
#include "sim/BoxModel.h"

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

void RouteDemoPlugSignals(BoxModel* box) {
  if (box == nullptr) {
    signal(SIGUSR1, SIG_DFL);
    signal(SIGUSR2, SIG_DFL);
  }
  g_demoBox = box;
  if (box != nullptr) {
    signal(SIGUSR1, OnUnplug);
    signal(SIGUSR2, OnReplug);
  }
}
