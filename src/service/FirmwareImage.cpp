#include "service/FirmwareImage.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
#include <new>

#include "service/FileListing.h"
#include "service/FirmwareImageName.h"
#include "service/Md5.h"

namespace {

// Release 99 marks an image that is sent even when its digest does not match its name.
constexpr int kReleaseWithoutDigestCheck = 99;

std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

bool DigestAccepted(const FirmwareImage& chosen, const std::string& nameDigest, Notices& notices) {
  const std::string expected = UpperCase(nameDigest);
  const std::string actual = Md5OfFile(chosen.path);
  if (actual == expected || chosen.release == kReleaseWithoutDigestCheck) {
    return true;
  }
  // No caption: the window shows the program's default title.
  notices.MessageBox("MD5 Error" + actual + expected, "");
  return false;
}

// Reads the whole file into chosen.image; false when it cannot be read in full.
bool LoadImage(FirmwareImage& chosen, StatusStrip& statusStrip) {
  std::ifstream file(chosen.path, std::ios::binary | std::ios::ate);
  if (!file) {
    return false;
  }
  const std::streamoff length = file.tellg();
  // The size travels as 32 bits and the progress bar counts in signed 32 bits: a larger file
  // cannot be an image for the box.
  if (length < 0 || length > std::numeric_limits<int32_t>::max()) {
    return false;
  }
  chosen.size = static_cast<uint32_t>(length);
  bool allocated = true;
  try {
    chosen.image.resize(chosen.size);
  } catch (const std::bad_alloc&) {
    allocated = false;
  }
  statusStrip.SetProgress(static_cast<int32_t>(chosen.size), 0);
  if (!allocated) {
    return false;
  }
  file.seekg(0);
  file.read(reinterpret_cast<char*>(chosen.image.data()), length);
  return file.gcount() == length;
}

}  // namespace

FirmwareImage SelectFirmwareImage(const std::filesystem::path& firmwareFolder,
                                  const std::string& family, Notices& notices,
                                  StatusStrip& statusStrip) {
  FirmwareImage chosen;
  std::string nameDigest;
  for (const std::string& fileName : ListFilesWithExtension(firmwareFolder, ".bin")) {
    const FirmwareImageName name = ParseFirmwareImageName(fileName);
    if (name.family == family && name.release > chosen.release) {
      chosen.release = name.release;
      chosen.path = firmwareFolder / fileName;
      nameDigest = name.digest;
    }
  }
  if (chosen.release == 0) {
    return chosen;
  }
  if (!DigestAccepted(chosen, nameDigest, notices) || !LoadImage(chosen, statusStrip)) {
    chosen.release = 0;
  }
  return chosen;
}
