#include "record/ConfigFileName.h"

#include <algorithm>
#include <cctype>

#include "link/ModelTable.h"

std::string ConfigFileExtension(uint8_t modelCode) {
  return UsesMultiModeLayout(modelCode) ? ".vqc" : ".itc";
}

std::string CompleteConfigFileName(const std::string& path, uint8_t modelCode) {
  const std::string extension = ConfigFileExtension(modelCode);
  // Only the file's own name counts: a dot in a folder name (~/.local/share/...) must not
  // make every file saved there end in the extension twice.
  const size_t separator = path.find_last_of("/\\");
  const size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
  const size_t length = path.size();
  const size_t firstDot = path.find('.', nameStart);
  const bool endsWithIt =
      length >= 3 && std::equal(extension.begin() + 1, extension.end(), path.end() - 3,
                                [](char a, char b) { return a == std::tolower(b); });
  if (endsWithIt && length >= 4 && firstDot == length - 4) {
    return path;
  }
  return path + extension;
}
