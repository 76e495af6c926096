#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

// Runs work on a thread of its own and returns its result when it comes back within limit.
// A call blocked in the kernel cannot be taken back, so one that overruns ends the test
// program with a message instead of stalling the whole run.
template <typename Work>
auto ReturnsWithin(std::chrono::milliseconds limit, const char* what, Work work) {
  std::packaged_task<decltype(work())()> task(std::move(work));
  auto result = task.get_future();
  std::thread worker(std::move(task));
  if (result.wait_for(limit) != std::future_status::ready) {
    std::fprintf(stderr, "%s did not return within %lld ms\n", what,
                 static_cast<long long>(limit.count()));
    std::fflush(stderr);
    std::abort();
  }
  worker.join();
  return result.get();
}
