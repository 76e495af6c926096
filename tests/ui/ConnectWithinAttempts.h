#pragma once

#include "app/CLumoxIfaceDlg.h"
#include "config/page/CSetting.h"

// A reply later than the link's time-out fails the attempt, and the window tries again a
// second later; a loaded machine (a sanitizer build) may need several attempts.
inline void ConnectWithinAttempts(CLumoxIfaceDlg& window) {
  constexpr int kAttempts = 20;
  for (int k = 0; k < kAttempts && !window.Timer(CLumoxIfaceDlg::kLinkWatchTimer).IsRunning();
       ++k) {
    window.HandleTimer(CLumoxIfaceDlg::kConnectTimer);
  }
  // A first configuration read that came too late is retried quietly on every tenth tick of
  // the link watch until the page shows.
  constexpr int kTicksPerRead = 10;
  for (int tick = 0;
       tick < kAttempts * kTicksPerRead &&
       window.Timer(CLumoxIfaceDlg::kLinkWatchTimer).IsRunning() && !window.Page().IsShown();
       ++tick) {
    window.HandleTimer(CLumoxIfaceDlg::kLinkWatchTimer);
  }
}
