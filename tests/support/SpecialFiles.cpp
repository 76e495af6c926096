/*
 * Builds one of each non-regular input under folder/special and labels each with the kind a reader
 * should report. PutSpecialFileAt places one entry under the name a program will read. A moved
 * entry leaves its old path empty, and any link to it then dangles.
 */
#include "support/SpecialFiles.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

std::vector<SpecialFile> MakeSpecialFiles(const TempFolder& folder) {
  const std::filesystem::path base = folder.Path() / "special";
  std::filesystem::create_directories(base / "folder");
  // A failed mkfifo marks the test as failed, but the remaining entries are still made.
  EXPECT_EQ(mkfifo((base / "fifo").c_str(), 0600), 0);
  const std::filesystem::path huge = folder.WriteFile("special/huge", "");
  // Growing an empty file to 1 << 30 bytes leaves it sparse, so it takes almost no disk space.
  std::filesystem::resize_file(huge, std::uintmax_t{1} << 30);
  std::filesystem::create_directory_symlink(base / "folder", base / "link-to-folder");
  std::filesystem::create_symlink(base / "fifo", base / "link-to-fifo");
  std::filesystem::create_symlink("/dev/zero", base / "link-to-device");
  std::filesystem::create_symlink(huge, base / "link-to-huge");
  std::filesystem::create_symlink(base / "nowhere", base / "dangling-link");
  return {
      {"folder", base / "folder", SpecialFileKind::kNotRegular},
      {"FIFO", base / "fifo", SpecialFileKind::kNotRegular},
      {"character device", "/dev/zero", SpecialFileKind::kNotRegular},
      {"link to a folder", base / "link-to-folder", SpecialFileKind::kNotRegular},
      {"link to a FIFO", base / "link-to-fifo", SpecialFileKind::kNotRegular},
      {"link to a character device", base / "link-to-device", SpecialFileKind::kNotRegular},
      {"link to a huge sparse file", base / "link-to-huge", SpecialFileKind::kHuge},
      {"dangling link", base / "dangling-link", SpecialFileKind::kMissing},
      {"huge sparse file", huge, SpecialFileKind::kHuge},
  };
}

void PutSpecialFileAt(const SpecialFile& file, const std::filesystem::path& at) {
  std::filesystem::create_directories(at.parent_path());
  std::error_code error;
  // The error_code overload keeps a dangling path from throwing. /dev/zero belongs to the system,
  // so it is linked rather than moved. Anything else is renamed, and rename moves a link itself,
  // not its target.
  if (std::filesystem::is_character_file(file.path, error)) {
    std::filesystem::create_symlink(file.path, at);
  } else {
    std::filesystem::rename(file.path, at);
  }
}
