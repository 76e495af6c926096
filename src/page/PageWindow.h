#pragma once

#include "page/PageControls.h"

// The page window as its apply cycle drives it: its controls, its visibility and its one
// timer (one-shot; the cycle re-arms it on every tick).
class PageWindow : public PageControls {
 public:
  virtual void ShowPage(bool shown) = 0;
  virtual void StartPageTimer(int milliseconds) = 0;
  virtual void StopPageTimer() = 0;
};
