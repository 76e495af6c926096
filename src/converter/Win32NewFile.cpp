/*
 * Writes a file that must not yet exist in a single write, telling a name that is already taken
 * apart from other failures; also gives the process id.
 */
#include <windows.h>

#include "converter/JobFiles.h"
#include "converter/NewFile.h"
#include "platform/Utf8Path.h"

NewFileResult CreateNewFile(const std::string& path, std::string_view contents) {
  // CREATE_NEW fails when the name exists, so an existing file is never written over; others may
  // only read it while it is open.
  const HANDLE file = CreateFileW(PathFromUtf8(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                  nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? NewFileResult::Exists
                                                                       : NewFileResult::Failed;
  }
  DWORD written = 0;
  // Empty contents skip the write; a write of fewer bytes than asked for counts as a failure.
  const bool wrote =
      contents.empty() ||
      (WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr) &&
       written == contents.size());
  const bool closed = CloseHandle(file) != 0;
  if (wrote && closed) {
    return NewFileResult::Created;
  }
  // When the write or the close fails, RemoveJobFile is called on the new file before Failed is
  // returned.
  RemoveJobFile(path);
  return NewFileResult::Failed;
}

long CurrentProcessId() {
  return static_cast<long>(GetCurrentProcessId());
}
