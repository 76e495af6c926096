/*
 * Names the current folder in UTF-8, or "." when it cannot be read.
 */
#include "converter/StartFolder.h"

#include <filesystem>

#include "platform/Utf8Path.h"

std::string CurrentStartFolder() {
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  return error ? std::string(".") : PathToUtf8(current);
}
