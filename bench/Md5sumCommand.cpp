/*
 * Runs the system's md5sum on one file with its standard output sent into a pipe, reads that
 * output to the end, then reaps the child with wait4 to get the child's user and system processor
 * time. The digest is the first 32 output characters, upper-cased, and is kept only on a zero exit
 * status.
 */
#include "Md5sumCommand.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

extern char** environ;

namespace {

constexpr size_t kDigestChars = 32;

// Reads the child's whole output so it never blocks on a full pipe.
std::string ReadAll(int fd) {
  std::string output;
  char buffer[256];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) {
    output.append(buffer, static_cast<size_t>(n));
  }
  return output;
}

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
}

}  // namespace

Md5sumResult RunMd5sum(const std::filesystem::path& path) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    return {};
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  // Closing both pipe ends in the child leaves only the duplicated stdout open.
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);

  std::string program = "md5sum";
  std::string argument = path.string();
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child;
  const int spawnError = posix_spawnp(&child, "md5sum", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must close now, or ReadAll never sees end of file.
  close(pipeFds[1]);
  if (spawnError != 0) {
    close(pipeFds[0]);
    return {};
  }
  std::string output = ReadAll(pipeFds[0]);
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  // The rusage is the child's own, so the benchmark's process time is not mixed in.
  wait4(child, &status, 0, &usage);
  Md5sumResult result;
  result.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && output.size() >= kDigestChars) {
    result.digest = output.substr(0, kDigestChars);
    std::transform(result.digest.begin(), result.digest.end(), result.digest.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  }
  return result;
}
