#pragma once

#include <filesystem>
#include <string>

#include "support/TempFolder.h"

// A real file system with no room left: a small tmpfs mounted on a fresh folder and filled, so
// a new file can be created in Path() but every byte written to it fails with "No space left on
// device". Mounting needs the right to (root); without it Available() is false and Why() says
// why, and a test skips. Unmounted when the object goes away.
class FullFileSystem {
 public:
  FullFileSystem();
  ~FullFileSystem();
  FullFileSystem(const FullFileSystem&) = delete;
  FullFileSystem& operator=(const FullFileSystem&) = delete;

  bool Available() const { return m_mounted; }
  const std::string& Why() const { return m_why; }
  const std::filesystem::path& Path() const { return m_mountPoint.Path(); }
  // The file that fills it; every other entry in Path() was put there by the test.
  static constexpr const char* kFillerName = "filler";

 private:
  TempFolder m_mountPoint;
  bool m_mounted = false;
  std::string m_why;
};

// Links folder/name to /dev/full, a device that takes no byte: each write fails with "No space
// left on device". It works for every user, but what is written to is not a new regular file.
std::filesystem::path LinkToDevFull(const std::filesystem::path& folder, const std::string& name);
