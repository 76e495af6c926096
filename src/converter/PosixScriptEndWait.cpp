#include "converter/ScriptEndWait.h"

#include <errno.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <thread>

void WaitAtMostUntilEnd(pid_t pid, int ms) {
  // A process descriptor is readable once its process has ended, also when that happened
  // before the descriptor was opened.
  const int process = pid > 0 ? static_cast<int>(syscall(SYS_pidfd_open, pid, 0)) : -1;
  if (process < 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  pollfd watch{process, POLLIN, 0};
  int left = ms;
  while (poll(&watch, 1, left) < 0 && errno == EINTR) {
    const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    left = remaining.count() > 0 ? static_cast<int>(remaining.count()) : 0;
  }
  close(process);
}
