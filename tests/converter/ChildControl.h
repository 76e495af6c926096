#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include "platform/ProcessStart.h"

// Blocks until process pid has ended, without reaping it: the code under test still collects
// its status, now without any timing in play.
void WaitUntilEnded(pid_t pid);

// Whether process pid no longer runs: there is no such process, or it has ended and only
// waits to be collected.
bool IsGone(pid_t pid);

// Asks done every few milliseconds until it holds; false when it did not within a guard time
// far beyond what any step of a test takes on a loaded machine.
bool WaitFor(const std::function<bool()>& done);

// A real child that runs until the test lets it end with a chosen exit status. It waits on a
// named pipe in folder.
class GatedChild {
 public:
  explicit GatedChild(const std::string& folder);
  // Starts the child; it blocks until Release.
  ChildProcess Start() const;
  // Lets the child exit with status, and returns once it has ended.
  void Release(pid_t pid, int status) const;
  // The named pipe: a program that reads it as its input waits there like the child.
  const std::string& Pipe() const { return m_fifo; }

 private:
  std::string m_fifo;
};

// A child that has already ended with status when this returns.
ChildProcess EndedChild(int status);
