#pragma once

#include <cstdint>
#include <string>

// Reads a file that another process is still writing. The file is opened without locking it,
// so the writer goes on undisturbed; each read returns what was added since the last one.
class LogFile {
 public:
  LogFile() = default;
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Opens path for reading, closing any file open before. False when it cannot be opened.
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return m_fd >= 0; }
  // Everything written since the last read; empty when nothing was added. A read error is
  // taken as nothing added: the job goes on until its script ends.
  std::string ReadAdded();

 private:
  // The file descriptor on Linux, the file handle on Windows; -1 when closed.
  std::intptr_t m_fd = -1;
};
