/*
 * Derives a .ts destination path beside the source.
 */
#include "converter/ProposedDestination.h"

#include <filesystem>

#include "converter/FormCheck.h"

std::string ProposedDestination(const std::string& source) {
  std::filesystem::path destination(source);
  if (EndsWithTs(destination.extension().string())) {
    // The stem replaces the whole file name, extension included: a.ts becomes a-converted, then
    // a-converted.ts, while a.mp4 just becomes a.ts.
    destination.replace_filename(destination.stem().string() + "-converted");
  }
  destination.replace_extension(".ts");
  return destination.string();
}
