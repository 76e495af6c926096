/*
 * Process helpers for tests. WaitUntilEnded blocks until a child has ended without collecting it,
 * so the ChildProcess under test still reaps its own status. IsGone tells whether a pid no longer
 * runs, and WaitFor polls a condition. GatedChild runs a shell that blocks reading a named pipe
 * until Release writes the exit status into it. EndedChild starts a shell that exits at once and
 * waits for that end.
 */
#include "ChildControl.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <signal.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>

void WaitUntilEnded(pid_t pid) {
  siginfo_t info{};
  // WNOWAIT leaves the child waitable; an interrupted wait is retried and any other error throws.
  while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0) {
    if (errno != EINTR) {
      throw std::runtime_error("waitid failed");
    }
  }
}

bool IsGone(pid_t pid) {
  // Signal 0 only probes the pid; a failure other than ESRCH counts as still running.
  if (kill(pid, 0) != 0) {
    return errno == ESRCH;
  }
  // The state follows the name in parentheses, which may hold blanks itself.
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The last ')' ends the name even when the name holds ')' or blanks, and the state letter sits
  // two characters after it; "Z" means ended but not yet collected.
  const size_t nameEnd = line.rfind(')');
  // A missing ')' means the stat file could not be read, and counts as gone.
  return nameEnd == std::string::npos || line.substr(nameEnd + 2, 1) == "Z";
}

bool WaitFor(const std::function<bool()>& done) {
  // Polls every 5 milliseconds for up to 30 seconds.
  const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > guard) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

GatedChild::GatedChild(const std::string& folder) : m_fifo(folder + "/gate") {
  // mkfifo fails when the path already exists, so a folder holds at most one gate.
  if (mkfifo(m_fifo.c_str(), 0600) != 0) {
    throw std::runtime_error("cannot create the gate");
  }
}

ChildProcess GatedChild::Start() const {
  std::optional<ChildProcess> child =
      ChildProcess::Start({"/bin/sh", "-c", "read status < \"$0\"; exit \"$status\"", m_fifo},
                          ChildProcess::Priority::Inherited);
  if (!child) {
    throw std::runtime_error("cannot start the gated child");
  }
  return std::move(*child);
}

void GatedChild::Release(pid_t pid, int status) const {
  // Opening for writing blocks until the child has opened the pipe to read.
  const int fd = open(m_fifo.c_str(), O_WRONLY);
  const std::string line = std::to_string(status) + "\n";
  if (fd < 0 || write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
    throw std::runtime_error("cannot open the gate");
  }
  close(fd);
  // Returns only once the child has ended, leaving it for its ChildProcess to collect.
  WaitUntilEnded(pid);
}

ChildProcess EndedChild(int status) {
  std::optional<ChildProcess> child = ChildProcess::Start(
      {"/bin/sh", "-c", "exit " + std::to_string(status)}, ChildProcess::Priority::Inherited);
  if (!child) {
    throw std::runtime_error("cannot start sh");
  }
  WaitUntilEnded(child->Pid());
  return std::move(*child);
}
