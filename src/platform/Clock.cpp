/*
 * Reads the monotonic clock in milliseconds, and SystemClock hands out one shared instance.
 */
#include "platform/Clock.h"

#include <chrono>

int64_t SteadyClock::NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Clock& SystemClock() {
  static SteadyClock clock;
  return clock;
}
