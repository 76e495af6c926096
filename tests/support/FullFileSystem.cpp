/*
 * Mounts a 64 KiB tmpfs on the object's own temporary folder, then fills it with one file until a
 * write fails, so later writes there find no room; only a successful mount is detached again on
 * destruction.
 */
#include "support/FullFileSystem.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

constexpr const char* kSizeOption = "size=64k";

}  // namespace

FullFileSystem::FullFileSystem() {
  if (mount("tmpfs", m_mountPoint.Path().c_str(), "tmpfs", 0, kSizeOption) != 0) {
    m_why = std::string("cannot mount a small tmpfs (needs root): ") + std::strerror(errno);
    return;
  }
  m_mounted = true;
  std::ofstream filler(m_mountPoint.Path() / kFillerName, std::ios::binary);
  const std::vector<char> block(4096, 'f');
  // Flushing each 4 KiB block makes a refused byte fail the stream at once, and that failure is
  // the loop's only exit.
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size())).flush()) {
  }
}

FullFileSystem::~FullFileSystem() {
  if (m_mounted) {
    umount2(m_mountPoint.Path().c_str(), MNT_DETACH);
  }
}

std::filesystem::path LinkToDevFull(const std::filesystem::path& folder, const std::string& name) {
  const std::filesystem::path link = folder / name;
  std::filesystem::create_symlink("/dev/full", link);
  return link;
}
