#pragma once

#include <cstdint>

// Millisecond tick source. Production uses the monotonic clock; tests inject a clock they
// advance themselves so time-outs are exercised without waiting.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t NowMs() = 0;
};

// Monotonic milliseconds since an arbitrary start.
class SteadyClock : public Clock {
 public:
  int64_t NowMs() override;
};

// The clock the programs use when nothing else is injected.
Clock& SystemClock();
