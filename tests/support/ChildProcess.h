#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// The programs under test, run as real processes.
std::string BinaryPath(const std::string& name);

struct CommandResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs argv to completion, capturing both output streams.
CommandResult RunCommand(const std::vector<std::string>& argv);

// A program left running in the background (the simulated box); killed when destroyed.
class BackgroundProcess {
 public:
  explicit BackgroundProcess(const std::vector<std::string>& argv);
  ~BackgroundProcess();
  BackgroundProcess(const BackgroundProcess&) = delete;
  BackgroundProcess& operator=(const BackgroundProcess&) = delete;

  // The first line the program printed (empty if it ended without one).
  const std::string& FirstLine() const { return m_firstLine; }
  pid_t Pid() const { return m_pid; }

 private:
  pid_t m_pid = -1;
  std::string m_firstLine;
};
