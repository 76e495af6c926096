#include "app/StartupValues.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace {

// A marker counts when it can be opened for reading; its content does not matter.
bool MarkerPresent(const std::string& path) {
  std::ifstream in(path);
  return in.is_open();
}

std::string WithoutTrailingSeparator(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') {
    folder.pop_back();
  }
  return folder;
}

}  // namespace

std::string CurrentStartFolder() {
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  return error ? std::string(".") : current.string();
}

int LanguageFromPrefLine(const std::string& firstLine) {
  // Polish is "PO", not "PL": files in the field rely on it.
  constexpr std::array<std::string_view, 6> kCodes = {"EN", "FR", "IT", "DE", "PO", "ES"};
  const std::string_view head = std::string_view(firstLine).substr(0, 2);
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
  std::ifstream pref(values.StartFolder + "/pref.txt");
  std::string firstLine;
  if (pref.is_open() && std::getline(pref, firstLine)) {
    values.LanguageIndex = LanguageFromPrefLine(firstLine);
  }
  return values;
}
