#include <windows.h>
// The known-folder call and its folder ids need windows.h first.
#include <knownfolders.h>
#include <shlobj.h>

#include "platform/UserDataFolder.h"
#include "platform/Utf8Path.h"
#include "platform/Win32Text.h"

UserDataFolder SystemUserDataFolder() {
  wchar_t* path = nullptr;
  const HRESULT result = SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &path);
  // The shell hands out its buffer even when the call fails, and it must be freed either way.
  const std::string folder = SUCCEEDED(result) ? Utf8FromWide(path) : std::string();
  CoTaskMemFree(path);
  if (folder.empty()) {
    return {{}, "Windows names no local application data folder"};
  }
  return {PathFromUtf8(folder) / "Velmora", ""};
}
