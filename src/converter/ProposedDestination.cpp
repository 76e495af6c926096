#include "converter/ProposedDestination.h"

#include <filesystem>

#include "converter/FormCheck.h"

std::string ProposedDestination(const std::string& source) {
  std::filesystem::path destination(source);
  const std::string extension = destination.extension().string();
  // Whole-extension match: clip.mts is a different file from clip.ts.
  if (extension.size() == 3 && EndsWithTs(extension)) {
    destination.replace_filename(destination.stem().string() + "-converted");
  }
  destination.replace_extension(".ts");
  return destination.string();
}
