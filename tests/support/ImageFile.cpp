/*
 * Writes the bytes to a scratch file, then renames it to family_release_MD5.bin.
 */
#include "support/ImageFile.h"

#include <fstream>

#include "service/Md5.h"

std::filesystem::path WriteImageFile(const std::filesystem::path& firmwareFolder,
                                     const std::string& family, const std::string& release,
                                     const std::string& bytes) {
  std::filesystem::create_directories(firmwareFolder);
  // The digest is taken from the file on disk, so the bytes must be written under a scratch name
  // before the final name is known.
  const std::filesystem::path scratch = firmwareFolder / "image.scratch";
  std::ofstream(scratch, std::ios::binary) << bytes;
  const std::filesystem::path named =
      firmwareFolder / (family + "_" + release + "_" + Md5OfFile(scratch) + ".bin");
  std::filesystem::rename(scratch, named);
  return named;
}
