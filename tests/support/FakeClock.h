#pragma once

#include "platform/Clock.h"

// A clock that moves only when told to.
class FakeClock : public Clock {
 public:
  int64_t NowMs() override { return now; }
  int64_t now = 1000;
};
