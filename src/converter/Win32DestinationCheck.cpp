/*
 * Classifies a job's destination before it starts: its work folder is missing, the destination is
 * free, it is the very file the source names, or it is taken. Sameness is decided by volume serial
 * number and file index. These are read through a handle that asks for no access rights, so two
 * different spellings of one file, or a link and its target, compare equal.
 */
#include <windows.h>

#include <filesystem>
#include <optional>

#include "converter/DestinationCheck.h"
#include "platform/Utf8Path.h"

namespace {

// Volume serial number and the file index, split into its high and low halves, together name one
// file.
struct FileIdentity {
  DWORD volume;
  DWORD indexHigh;
  DWORD indexLow;
  bool operator==(const FileIdentity&) const = default;
};

// Which file path leads to, links followed; nothing when it cannot be opened.
std::optional<FileIdentity> IdentityOf(const std::string& path) {
  // Access 0 asks for no data; full sharing keeps a file that another process holds open from
  // refusing the open; backup semantics lets a folder be opened too.
  const HANDLE file = CreateFileW(PathFromUtf8(path).c_str(), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return std::nullopt;
  }
  BY_HANDLE_FILE_INFORMATION information{};
  const bool known = GetFileInformationByHandle(file, &information) != 0;
  CloseHandle(file);
  if (!known) {
    return std::nullopt;
  }
  return FileIdentity{information.dwVolumeSerialNumber, information.nFileIndexHigh,
                      information.nFileIndexLow};
}

}  // namespace

DestinationState CheckDestination(const std::string& source, const JobPlace& place) {
  std::error_code error;
  // An error during the check counts as a missing folder.
  if (!std::filesystem::is_directory(PathFromUtf8(place.workFolder), error)) {
    return DestinationState::FolderMissing;
  }
  // exists returns false on error, so an unreadable destination counts as free.
  if (!std::filesystem::exists(PathFromUtf8(place.destination), error)) {
    return DestinationState::Free;
  }
  const std::optional<FileIdentity> destination = IdentityOf(place.destination);
  // When either identity cannot be read, the comparison fails and the destination counts as taken.
  if (destination && IdentityOf(source) == destination) {
    return DestinationState::IsTheSource;
  }
  return DestinationState::Taken;
}
