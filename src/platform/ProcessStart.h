#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// How a child process ended: its exit status, or the signal that stopped it.
struct ProcessEnd {
  bool bySignal = false;
  int code = 0;
};
// The code of a child that ended but whose status was taken by someone else.
constexpr int kUnknownExitCode = -1;

// Variables given to a child on top of this process's environment, as name and value (UTF-8).
using EnvironmentVariables = std::vector<std::pair<std::string, std::string>>;

// A child started in a session of its own, standard input from /dev/null, every descriptor
// above standard error closed, standard output and error shared with this process (on
// Windows: no console of its own shown, no handle inherited). The child
// is never waited for in a blocking way: PollEnd asks without waiting and reaps it once it
// has ended. Dropping the object leaves a running child running.
class ChildProcess {
 public:
  enum class Priority { Inherited, Raised };

  // Starts argv[0] (a path, not searched on PATH) with argv, in folder when one is given, else
  // in this process's current folder. With Priority::Raised the child runs a few steps above
  // this process where the system permits it, else at the same priority. The child's
  // environment is this process's with the added variables, each in place of one of the same
  // name (on Windows, where a name is the same in any letter case, of that name in any case).
  // Returns nothing when the program could not be started.
  static std::optional<ChildProcess> Start(const std::vector<std::string>& argv, Priority priority,
                                           const std::string& folder = {},
                                           const EnvironmentVariables& added = {});

  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&& other) noexcept;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  pid_t Pid() const;
  // The end once the child has ended (the same answer on every later call); nothing while it
  // still runs.
  std::optional<ProcessEnd> PollEnd();

 private:
  explicit ChildProcess(std::intptr_t process) : m_process(process) {}

  // The process id on Linux, the process handle on Windows; kNoProcess once moved away.
  static constexpr std::intptr_t kNoProcess = -1;
  std::intptr_t m_process;
  std::optional<ProcessEnd> m_end;
};
