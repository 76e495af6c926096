/*
 * Creates and removes the scratch folders that tests use, with small file helpers that report
 * failure as an empty result instead of throwing.
 */
#include "ScratchFolder.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

ScratchFolder::ScratchFolder() {
  // mkdtemp fills in the trailing XXXXXX in place and creates the folder, which is why the pattern
  // is a mutable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "norvane-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot create a scratch folder");
  }
  m_path = pattern;
}

ScratchFolder::~ScratchFolder() {
  // Removal errors are ignored so the destructor never throws.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

void WriteText(const std::string& path, const std::string& content, bool append) {
  std::ofstream out(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
  out << content;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

std::vector<std::string> FileNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // With the error_code form, a folder that cannot be listed gives an empty range.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    names.push_back(entry.path().filename().string());
  }
  // Sorted because directory order is unspecified.
  std::sort(names.begin(), names.end());
  return names;
}
