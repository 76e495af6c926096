#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with its content afterwards.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string Path() const { return m_path.string(); }
  // The path of name inside the folder.
  std::string operator/(const std::string& name) const { return (m_path / name).string(); }

 private:
  std::filesystem::path m_path;
};

// Writes content to path, replacing the file; appends instead when append is set.
void WriteText(const std::string& path, const std::string& content, bool append = false);
// The whole file, empty when it cannot be read.
std::string ReadText(const std::string& path);
bool Exists(const std::string& path);
// The names of what folder holds, sorted; empty when it cannot be listed.
std::vector<std::string> FileNames(const std::string& folder);
