#include "platform/ProcessStart.h"

#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string_view>
#include <utility>

extern char** environ;

namespace {

// How far a raised child stands above the converter in nice steps.
constexpr int kRaisedPrioritySteps = 5;

// Linux keeps the nice value per thread and a spawned child takes the calling thread's, so
// raising this thread for the instant of the spawn raises the child from its first
// instruction, with no window in which its own children could start at the old priority.
class ScopedThreadPriorityRaise {
 public:
  explicit ScopedThreadPriorityRaise(bool wanted) {
    if (!wanted) {
      return;
    }
    errno = 0;
    const int current = getpriority(PRIO_PROCESS, 0);
    if (errno != 0) {
      return;
    }
    m_original = current;
    m_raised = setpriority(PRIO_PROCESS, 0, current - kRaisedPrioritySteps) == 0;
  }
  ~ScopedThreadPriorityRaise() {
    // Lowering one's own priority back is always permitted.
    if (m_raised) {
      setpriority(PRIO_PROCESS, 0, m_original);
    }
  }
  ScopedThreadPriorityRaise(const ScopedThreadPriorityRaise&) = delete;
  ScopedThreadPriorityRaise& operator=(const ScopedThreadPriorityRaise&) = delete;

 private:
  int m_original = 0;
  bool m_raised = false;
};

ProcessEnd EndFromWaitStatus(int status) {
  if (WIFSIGNALED(status)) {
    return ProcessEnd{true, WTERMSIG(status)};
  }
  return ProcessEnd{false, WEXITSTATUS(status)};
}

bool IsAdded(std::string_view entry, const EnvironmentVariables& added) {
  for (const auto& [name, value] : added) {
    if (entry.size() > name.size() && entry.starts_with(name) && entry[name.size()] == '=') {
      return true;
    }
  }
  return false;
}

// "NAME=value" entries: this process's environment less the added names, then the added.
std::vector<std::string> ChildEnvironment(const EnvironmentVariables& added) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!IsAdded(*entry, added)) {
      entries.emplace_back(*entry);
    }
  }
  for (const auto& [name, value] : added) {
    entries.push_back(name + "=" + value);
  }
  return entries;
}

}  // namespace

std::optional<ChildProcess> ChildProcess::Start(const std::vector<std::string>& argv,
                                                Priority priority, const std::string& folder,
                                                const EnvironmentVariables& added) {
  if (argv.empty()) {
    return std::nullopt;
  }
  std::vector<char*> args;
  for (const std::string& arg : argv) {
    args.push_back(const_cast<char*>(arg.c_str()));
  }
  args.push_back(nullptr);
  const std::vector<std::string> environment = ChildEnvironment(added);
  std::vector<char*> envp;
  for (const std::string& entry : environment) {
    envp.push_back(const_cast<char*>(entry.c_str()));
  }
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  if (!folder.empty()) {
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  pid_t pid = -1;
  int error = 0;
  {
    ScopedThreadPriorityRaise raise(priority == Priority::Raised);
    error = posix_spawn(&pid, args[0], &actions, &attributes, args.data(), envp.data());
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    return std::nullopt;
  }
  return ChildProcess(pid);
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : m_process(std::exchange(other.m_process, kNoProcess)), m_end(other.m_end) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    PollEnd();
    m_process = std::exchange(other.m_process, kNoProcess);
    m_end = other.m_end;
  }
  return *this;
}

pid_t ChildProcess::Pid() const {
  return static_cast<pid_t>(m_process);
}

ChildProcess::~ChildProcess() {
  // A child that has already ended is reaped now rather than left as a zombie.
  PollEnd();
}

std::optional<ProcessEnd> ChildProcess::PollEnd() {
  if (m_end || m_process <= 0) {
    return m_end;
  }
  int status = 0;
  pid_t reaped = 0;
  do {
    reaped = waitpid(Pid(), &status, WNOHANG);
  } while (reaped < 0 && errno == EINTR);
  if (reaped == Pid()) {
    m_end = EndFromWaitStatus(status);
  } else if (reaped < 0) {
    // Someone else reaped it: it has ended, how is not known.
    m_end = ProcessEnd{false, kUnknownExitCode};
  }
  return m_end;
}
