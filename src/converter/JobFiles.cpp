#include "converter/JobFiles.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "converter/WorkFolder.h"

namespace {

// Names tried before giving up: far more than any folder holds of a single process's jobs.
constexpr unsigned kNamesToTry = 10000;

// The new file at path, open for writing; -1 when it exists already or cannot be created.
int CreateNewFile(const std::string& path) {
  int fd = -1;
  do {
    fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

bool WriteAll(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

void RemoveJobFile(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

std::string JobFileName(long pid, unsigned n, const char* extension) {
  return "norvane-" + std::to_string(pid) + "-" + std::to_string(n) + extension;
}

std::optional<JobFiles> CreateJobFiles(
    const std::string& folder, const std::function<std::string(const std::string&)>& scriptFor) {
  const long pid = static_cast<long>(getpid());
  for (unsigned n = 0; n < kNamesToTry; ++n) {
    const JobFiles files{JoinPath(folder, JobFileName(pid, n, ".sh")),
                         JoinPath(folder, JobFileName(pid, n, ".log"))};
    const int log = CreateNewFile(files.logPath);
    if (log < 0) {
      if (errno == EEXIST) {
        continue;
      }
      return std::nullopt;
    }
    close(log);
    const int script = CreateNewFile(files.scriptPath);
    if (script < 0) {
      const int error = errno;
      RemoveJobFile(files.logPath);
      if (error == EEXIST) {
        continue;
      }
      return std::nullopt;
    }
    const bool written = WriteAll(script, scriptFor(files.logPath));
    const bool closed = close(script) == 0;
    if (written && closed) {
      return files;
    }
    RemoveJobFile(files.scriptPath);
    RemoveJobFile(files.logPath);
    return std::nullopt;
  }
  return std::nullopt;
}
