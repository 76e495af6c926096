/*
 * Reads a regular file on Windows, either whole or only its head, within a byte cap. The path is
 * opened, and anything that is not a disk file, or is a folder, is refused. A whole read is
 * refused up front when the file's size is over the cap. Then a ReadFile callback is handed to
 * ReadUpTo or ReadHead, which run the reading. ReadHandle closes the handle on every return path.
 */
#include <windows.h>

#include "platform/BoundedRead.h"
#include "platform/WholeFile.h"

namespace {

// Owns one handle from CreateFileW and closes it on scope exit unless it is INVALID_HANDLE_VALUE.
// Copying is deleted so the handle is closed exactly once.
class ReadHandle {
 public:
  explicit ReadHandle(HANDLE handle) : m_handle(handle) {}
  ~ReadHandle() {
    if (m_handle != INVALID_HANDLE_VALUE) {
      CloseHandle(m_handle);
    }
  }
  ReadHandle(const ReadHandle&) = delete;
  ReadHandle& operator=(const ReadHandle&) = delete;
  HANDLE Handle() const { return m_handle; }

 private:
  HANDLE m_handle;
};

// GetLastError gives a DWORD, which is narrowed to int for the failure results and for the
// callback's negative returns.
int LastError() {
  return static_cast<int>(GetLastError());
}

WholeFileRead ReadRegularFile(const std::filesystem::path& path, size_t maxBytes,
                              ReadExtent extent) {
  // FILE_FLAG_BACKUP_SEMANTICS lets a folder open too, so that it is refused by what it is
  // rather than by a misleading "access denied"; links are followed by the open itself.
  const ReadHandle file(CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (file.Handle() == INVALID_HANDLE_VALUE) {
    return FileReadFailure(LastError());
  }
  // Pipes and character devices (NUL, CON, COM ports) are not disk files.
  if (GetFileType(file.Handle()) != FILE_TYPE_DISK) {
    return FileReadRefusal(FileReadOutcome::kNotRegular);
  }
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(file.Handle(), &information)) {
    return FileReadFailure(LastError());
  }
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return FileReadRefusal(FileReadOutcome::kNotRegular);
  }
  // The size is built from its two 32-bit halves. For example, high 1 and low 16 give 4294967312.
  const uint64_t size =
      (static_cast<uint64_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
  // Only whole reads are refused for their size; a head read is not refused for size.
  if (extent == ReadExtent::kWhole && size > maxBytes) {
    return FileReadRefusal(FileReadOutcome::kTooLong);
  }
  const ReadSome readSome = [&](uint8_t* into, size_t room) -> std::ptrdiff_t {
    DWORD got = 0;
    if (!ReadFile(file.Handle(), into, static_cast<DWORD>(room), &got, nullptr)) {
      // An error is returned negated, to set it apart from a byte count, which is never negative.
      return -LastError();
    }
    return static_cast<std::ptrdiff_t>(got);
  };
  return extent == ReadExtent::kWhole ? ReadUpTo(maxBytes, readSome) : ReadHead(maxBytes, readSome);
}

}  // namespace

WholeFileRead ReadWholeFile(const std::filesystem::path& path, size_t maxBytes) {
  return ReadRegularFile(path, maxBytes, ReadExtent::kWhole);
}

WholeFileRead ReadFileHead(const std::filesystem::path& path, size_t maxBytes) {
  return ReadRegularFile(path, maxBytes, ReadExtent::kHead);
}
