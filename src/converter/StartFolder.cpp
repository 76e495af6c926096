#include "converter/StartFolder.h"

#include <filesystem>

std::string CurrentStartFolder() {
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  return error ? std::string(".") : current.string();
}
