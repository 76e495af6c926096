#include <windows.h>
// The known-folder call and its folder ids need windows.h first.
#include <knownfolders.h>
#include <shlobj.h>

#include <filesystem>
#include <vector>

#include "converter/FfmpegLookup.h"
#include "converter/WorkFolder.h"
#include "platform/Utf8Path.h"
#include "platform/Win32Text.h"

namespace {

constexpr const char* kFfmpegName = "ffmpeg.exe";

// The folder of norvane.exe itself, where the setup program puts ffmpeg.exe. Empty when
// Windows cannot name it.
std::string ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) {
      return {};
    }
    if (length < path.size()) {
      path.resize(length);
      return PathToUtf8(std::filesystem::path(path).parent_path());
    }
    path.resize(path.size() * 2);
  }
}

// The user's own place for an ffmpeg.exe, which needs no administrator rights to write:
// %LOCALAPPDATA%\Norvane. Empty when Windows names no local application data folder.
std::string UserDataFolder() {
  wchar_t* path = nullptr;
  const HRESULT result = SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &path);
  // The shell hands out its buffer even when the call fails, and it must be freed either way.
  const std::string folder = SUCCEEDED(result) ? Utf8FromWide(path) : std::string();
  CoTaskMemFree(path);
  return folder.empty() ? folder : JoinPath(folder, "Norvane");
}

// The folders looked in before the PATH, each once, in their order.
std::vector<std::string> OwnFolders(const std::string& startDir) {
  std::vector<std::string> folders;
  for (const std::string& folder : {startDir, ProgramFolder(), UserDataFolder()}) {
    bool known = folder.empty();
    for (const std::string& before : folders) {
      std::error_code error;
      known = known || before == folder ||
              std::filesystem::equivalent(PathFromUtf8(before), PathFromUtf8(folder), error);
    }
    if (!known) {
      folders.push_back(folder);
    }
  }
  return folders;
}

bool IsFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(PathFromUtf8(path), error);
}

}  // namespace

std::string FindFfmpeg(const std::string& startDir, const std::string& searchPath) {
  for (const std::string& folder : OwnFolders(startDir)) {
    if (const std::string candidate = JoinPath(folder, kFfmpegName); IsFile(candidate)) {
      return candidate;
    }
  }
  // The PATH's folders are separated by ';', and a folder may stand between double quotes.
  size_t begin = 0;
  while (begin < searchPath.size()) {
    size_t end = searchPath.find(';', begin);
    if (end == std::string::npos) {
      end = searchPath.size();
    }
    std::string folder = searchPath.substr(begin, end - begin);
    std::erase(folder, '"');
    if (const std::string candidate = JoinPath(folder, kFfmpegName);
        !folder.empty() && IsFile(candidate)) {
      return candidate;
    }
    begin = end + 1;
  }
  return {};
}

std::string SearchPathOfEnvironment() {
  const wchar_t* path = _wgetenv(L"PATH");
  return path != nullptr ? Utf8FromWide(path) : std::string();
}

std::string FfmpegMissingMessage(const std::string& startDir) {
  std::string places;
  for (const std::string& folder : OwnFolders(startDir)) {
    places += folder + ", ";
  }
  return "Conversion failed: " + std::string(kFfmpegName) + " was not found in " + places +
         "nor on the PATH. Put one in one of these folders or in a folder on the PATH.";
}
