/*
 * Retries an attempt until a deadline, and the port watcher can wake it early: the watcher's
 * callback sets a flag under the mutex and signals the loop, which otherwise waits out one period.
 */
#include "cli/PortWait.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "platform/PortWatcher.h"

bool AttemptUntil(const std::vector<std::string>& explicitPorts,
                  std::chrono::steady_clock::duration limit, const std::function<bool()>& attempt,
                  std::chrono::steady_clock::duration period) {
  std::mutex mutex;
  std::condition_variable changed;
  bool appeared = false;
  const auto watcher = WatchForPorts(explicitPorts, [&] {
    const std::lock_guard<std::mutex> lock(mutex);
    appeared = true;
    changed.notify_one();
  });
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!attempt()) {
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) {
      return false;
    }
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait_until(lock, std::min(now + period, deadline), [&] { return appeared; });
    // Cleared so that the next wait needs a fresh report. A report that arrives while attempt()
    // runs leaves the flag set, so the next wait returns at once.
    appeared = false;
  }
  return true;
}
