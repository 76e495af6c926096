/*
 * Makes a folder with a random name under the system temporary folder, removes it with all it
 * holds on destruction, and writes files into it on request.
 */
#include "support/TempFolder.h"

#include <fstream>
#include <random>
#include <stdexcept>

// create_directory fails on a name that exists, so a folder is never shared with another run.
TempFolder::TempFolder() {
  std::random_device seed;
  std::mt19937_64 random(seed());
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  // Up to 100 random names are tried; a taken name or any other creation error moves on to the
  // next, and construction throws only when all fail.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path candidate = base / ("velmora-test-" + std::to_string(random()));
    std::error_code error;
    if (std::filesystem::create_directory(candidate, error)) {
      m_path = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder");
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Errors are ignored so destruction never throws, even when the folder is already gone.
  std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempFolder::WriteFile(const std::string& relativePath,
                                            const std::string& content) const {
  const std::filesystem::path path = m_path / relativePath;
  // Parent folders come first because ofstream does not create them; "logos/a.dg1" makes "logos".
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << content;
  return path;
}
