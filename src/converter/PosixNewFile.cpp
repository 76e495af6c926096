/*
 * Creates job files exclusively with O_EXCL and writes their text in full, telling a taken name
 * apart from other failures.
 */
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include "converter/JobFiles.h"
#include "converter/NewFile.h"

namespace {

bool WriteAll(int fd, std::string_view text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    // A write of zero bytes would loop forever, so it fails like a negative result.
    if (n <= 0) {
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

NewFileResult CreateNewFile(const std::string& path, std::string_view contents) {
  int fd = -1;
  do {
    fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    return errno == EEXIST ? NewFileResult::Exists : NewFileResult::Failed;
  }
  const bool written = WriteAll(fd, contents);
  // A failing close can mean the text never reached the file, so it fails the creation too.
  const bool closed = close(fd) == 0;
  if (written && closed) {
    return NewFileResult::Created;
  }
  RemoveJobFile(path);
  return NewFileResult::Failed;
}

long CurrentProcessId() {
  return static_cast<long>(getpid());
}
