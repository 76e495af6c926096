#include <windows.h>

#include "converter/LogFile.h"
#include "platform/Utf8Path.h"

// The descriptor holds the file's handle. The writer (cmd, for ffmpeg) keeps the log open for
// writing: every kind of sharing is granted, so neither side is refused.

LogFile::~LogFile() {
  Close();
}

bool LogFile::Open(const std::string& path) {
  Close();
  const HANDLE file = CreateFileW(PathFromUtf8(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return false;
  }
  m_fd = reinterpret_cast<std::intptr_t>(file);
  return true;
}

void LogFile::Close() {
  if (m_fd >= 0) {
    CloseHandle(reinterpret_cast<HANDLE>(m_fd));
    m_fd = -1;
  }
}

std::string LogFile::ReadAdded() {
  std::string added;
  if (m_fd < 0) {
    return added;
  }
  char buffer[4096];
  DWORD n = 0;
  while (ReadFile(reinterpret_cast<HANDLE>(m_fd), buffer, sizeof buffer, &n, nullptr) && n > 0) {
    added.append(buffer, n);
  }
  return added;
}
