#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace {

struct Pipe {
  int read = -1;
  int write = -1;
  Pipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
      throw std::runtime_error("pipe");
    }
    read = fds[0];
    write = fds[1];
  }
};

pid_t Spawn(const std::vector<std::string>& argv, Pipe& out, Pipe* err) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out.write, 1);
  if (err) {
    posix_spawn_file_actions_adddup2(&actions, err->write, 2);
  }
  std::vector<char*> args;
  for (const auto& a : argv) {
    args.push_back(const_cast<char*>(a.c_str()));
  }
  args.push_back(nullptr);
  // Where the kernel shares the processors out by session first, a session of its own gets
  // the program as large a share as any other work on the machine, however many processes
  // that work runs; a raised priority would count only against this test's session. Every
  // terminal is opened without becoming the session's, so nothing else changes for it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t pid = -1;
  if (posix_spawn(&pid, args[0], &actions, &attributes, args.data(), environ) != 0) {
    pid = -1;
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(out.write);
  if (err) {
    close(err->write);
  }
  return pid;
}

}  // namespace

// The programs are built next to the test programs unless CTest says otherwise.
std::string BinaryPath(const std::string& name) {
  if (const char* dir = std::getenv("VELMORA_BIN_DIR")) {
    return std::string(dir) + "/" + name;
  }
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

CommandResult RunCommand(const std::vector<std::string>& argv) {
  Pipe out, err;
  CommandResult result;
  const pid_t pid = Spawn(argv, out, &err);
  pollfd fds[2] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open = 2;
  char buffer[4096];
  while (open > 0 && poll(fds, 2, -1) > 0) {
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd >= 0 && fds[i].revents) {
        const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
        if (n > 0) {
          sinks[i]->append(buffer, static_cast<size_t>(n));
        } else {
          close(fds[i].fd);
          fds[i].fd = -1;
          --open;
        }
      }
    }
  }
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    result.exitCode = WEXITSTATUS(status);
  }
  return result;
}

BackgroundProcess::BackgroundProcess(const std::vector<std::string>& argv) {
  Pipe out;
  m_pid = Spawn(argv, out, nullptr);
  char c = 0;
  while (read(out.read, &c, 1) == 1 && c != '\n') {
    m_firstLine += c;
  }
  close(out.read);
}

BackgroundProcess::~BackgroundProcess() {
  if (m_pid > 0) {
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
  }
}
