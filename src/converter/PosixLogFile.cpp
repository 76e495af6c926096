/*
 * Reads the ffmpeg log through a plain read-only descriptor, draining everything appended since
 * the last read.
 */
#include "converter/LogFile.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

LogFile::~LogFile() {
  Close();
}

bool LogFile::Open(const std::string& path) {
  Close();
  m_fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  return m_fd >= 0;
}

void LogFile::Close() {
  if (m_fd >= 0) {
    close(static_cast<int>(m_fd));
    m_fd = -1;
  }
}

std::string LogFile::ReadAdded() {
  std::string added;
  if (m_fd < 0) {
    return added;
  }
  char buffer[4096];
  // Reads until read returns 0 at the current end; the offset stays there, so the next call starts
  // at new text.
  for (;;) {
    const ssize_t n = read(static_cast<int>(m_fd), buffer, sizeof buffer);
    if (n > 0) {
      added.append(buffer, static_cast<size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return added;
    }
  }
}
