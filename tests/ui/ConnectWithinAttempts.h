#pragma once

#include "app/CLumoxIfaceDlg.h"
#include "page/CSetting.h"

// A reply later than the link's time-out fails the attempt, and the window tries again a
// second later; a first configuration read that came too late is retried quietly on every
// tenth tick of the link watch, or the link is dropped and the next attempt connects anew. A
// loaded machine (a sanitizer build) may need several of each.
inline void ConnectWithinAttempts(CLumoxIfaceDlg& window) {
  constexpr int kAttempts = 20;
  constexpr int kTicksPerRead = 10;
  for (int k = 0; k < kAttempts && !window.Page().IsShown(); ++k) {
    if (!window.Timer(CLumoxIfaceDlg::kLinkWatchTimer).IsRunning()) {
      window.HandleTimer(CLumoxIfaceDlg::kConnectTimer);
      continue;
    }
    for (int tick = 0;
         tick < kTicksPerRead && window.Timer(CLumoxIfaceDlg::kLinkWatchTimer).IsRunning() &&
         !window.Page().IsShown();
         ++tick) {
      window.HandleTimer(CLumoxIfaceDlg::kLinkWatchTimer);
    }
  }
}
