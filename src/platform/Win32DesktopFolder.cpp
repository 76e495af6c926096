#include <windows.h>
// The known-folder call and its folder ids need windows.h first.
#include <knownfolders.h>
#include <shlobj.h>

#include <filesystem>

#include "platform/DesktopFolder.h"
#include "platform/Utf8Path.h"
#include "platform/Win32Text.h"

std::optional<std::string> DesktopFolder() {
  wchar_t* path = nullptr;
  const HRESULT result = SHGetKnownFolderPath(FOLDERID_Desktop, 0, nullptr, &path);
  // The shell hands out its buffer even when the call fails, and it must be freed either way.
  const std::string folder = SUCCEEDED(result) ? Utf8FromWide(path) : std::string();
  CoTaskMemFree(path);
  std::error_code ec;
  if (folder.empty() || !std::filesystem::is_directory(PathFromUtf8(folder), ec)) {
    return std::nullopt;
  }
  return folder;
}
