#pragma once

#include "app/CLumoxIfaceDlg.h"

// A reply later than the link's time-out fails the attempt, and the window tries again a
// second later; a loaded machine (a sanitizer build) may need several attempts.
inline void ConnectWithinAttempts(CLumoxIfaceDlg& window) {
  constexpr int kAttempts = 20;
  for (int k = 0; k < kAttempts && !window.Timer(CLumoxIfaceDlg::kLinkWatchTimer).IsRunning();
       ++k) {
    window.HandleTimer(CLumoxIfaceDlg::kConnectTimer);
  }
}
