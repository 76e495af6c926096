#pragma once

#include <filesystem>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes away.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  // Writes content to a file below the folder, creating sub-folders; returns its path.
  std::filesystem::path WriteFile(const std::string& relativePath,
                                  const std::string& content) const;

 private:
  std::filesystem::path m_path;
};
