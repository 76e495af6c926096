#include "app/StartupValues.h"

#include <array>
#include <filesystem>
#include <string_view>

#include "platform/UserDataFolder.h"
#include "platform/Utf8Path.h"
#include "platform/WholeFile.h"

namespace {

// Only the first characters of pref.txt's first line name the language.
constexpr size_t kLanguageCodeLength = 2;

// A marker counts when it opens as a regular file (or a link to one); its content does not
// matter, so none of it is read. A FIFO of that name is never waited on.
bool MarkerPresent(const std::string& path) {
  const FileReadOutcome outcome = ReadFileHead(PathFromUtf8(path), 0).outcome;
  return outcome == FileReadOutcome::kRead;
}

// As much of pref.txt's first line as can name a language; empty when there is no such
// regular file. A longer file is never read further.
std::string PrefLineHead(const std::string& path) {
  const WholeFileRead head = ReadFileHead(PathFromUtf8(path), kLanguageCodeLength);
  const std::string text(head.bytes.begin(), head.bytes.end());
  return text.substr(0, text.find('\n'));
}

std::string WithoutTrailingSeparator(std::string folder) {
  while (folder.size() > 1 &&
         (folder.back() == '/' || folder.back() == std::filesystem::path::preferred_separator)) {
    folder.pop_back();
  }
  return folder;
}

bool MakeDataFolder(const std::filesystem::path& folder, std::string& error) {
  for (const char* sub : {"firmware", "logos", "config"}) {
    std::error_code ec;
    std::filesystem::create_directories(folder / sub, ec);
    if (ec) {
      error = "cannot create the folder " + PathToUtf8(folder / sub) + ": " + ec.message();
      return false;
    }
  }
  return true;
}

}  // namespace

std::string CurrentStartFolder() {
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  return error ? std::string(".") : PathToUtf8(current);
}

int LanguageFromPrefLine(const std::string& firstLine) {
  // Polish is "PO", not "PL": files in the field rely on it.
  constexpr std::array<std::string_view, 6> kCodes = {"EN", "FR", "IT", "DE", "PO", "ES"};
  const std::string_view head = std::string_view(firstLine).substr(0, kLanguageCodeLength);
  for (size_t i = 0; i < kCodes.size(); ++i) {
    if (head == kCodes[i]) {
      return static_cast<int>(i);
    }
  }
  return 0;
}

StartupValues LoadStartupValues(const std::string& startFolder,
                                const std::optional<std::string>& desktopFolder) {
  StartupValues values;
  values.StartFolder = WithoutTrailingSeparator(startFolder);
  values.FirmwareFolder = values.StartFolder + "/firmware/";
  values.LogFolder = desktopFolder ? *desktopFolder : values.StartFolder;
  values.ManufacturerMode = MarkerPresent(values.FirmwareFolder + "manufacturer.txt");
  values.AdvancedMode = MarkerPresent(values.FirmwareFolder + "advanced.txt");
  values.LanguageIndex = LanguageFromPrefLine(PrefLineHead(values.StartFolder + "/pref.txt"));
  return values;
}

namespace {

bool ChooseStartFolderWithData(const std::optional<std::string>& folderOption,
                               const std::string& currentFolder, const UserDataFolder& data,
                               std::string& folder, std::string& error) {
  std::error_code ec;
  if (folderOption) {
    // Not made when missing: a mistyped name would leave a stray empty folder behind.
    if (!std::filesystem::is_directory(PathFromUtf8(*folderOption), ec)) {
      error = "--folder " + *folderOption + ": no such folder";
      return false;
    }
    folder = WithoutTrailingSeparator(*folderOption);
    return true;
  }
  if (std::filesystem::is_directory(PathFromUtf8(currentFolder) / "firmware", ec)) {
    folder = currentFolder;
    return true;
  }
  if (data.path.empty()) {
    error = "no folder for the firmware, logos and configurations: " + data.missing +
            " (give one with --folder DIR)";
    return false;
  }
  if (!MakeDataFolder(data.path, error)) {
    return false;
  }
  folder = PathToUtf8(data.path);
  return true;
}

}  // namespace

bool ChooseStartFolder(const std::optional<std::string>& folderOption,
                       const std::string& currentFolder,
                       const std::map<std::string, std::string>& env, std::string& folder,
                       std::string& error) {
  return ChooseStartFolderWithData(folderOption, currentFolder, XdgUserDataFolder(env), folder,
                                   error);
}

bool ChooseStartFolder(const std::optional<std::string>& folderOption, std::string& folder,
                       std::string& error) {
  return ChooseStartFolderWithData(folderOption, CurrentStartFolder(), SystemUserDataFolder(),
                                   folder, error);
}
