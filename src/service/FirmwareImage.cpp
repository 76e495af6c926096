#include "service/FirmwareImage.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
#include <new>

#include "platform/Utf8Path.h"
#include "service/FileListing.h"
#include "service/FillText.h"
#include "service/FirmwareImageName.h"
#include "service/Md5.h"

namespace {

// Release 99 marks an image that is sent even when its digest does not match its name.
constexpr int kReleaseWithoutDigestCheck = 99;

// Message box texts, filled with the image's file name (and the two digests).
constexpr const char* kDigestMismatchText = "MD5 Error: %s\nfile digest %s\nname digest %s";
constexpr const char* kUnreadableImageText = "%s cannot be read";
constexpr const char* kEmptyImageText = "%s is empty; it is not sent to the box";

std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The reason the chosen image may not be sent; empty when its digest is accepted.
std::string DigestProblem(const FirmwareImage& chosen, const std::string& nameDigest) {
  const std::string expected = UpperCase(nameDigest);
  const std::string actual = Md5OfFile(chosen.path);
  const std::string name = PathToUtf8(chosen.path.filename());
  if (actual.empty()) {
    return FillText(kUnreadableImageText, name.c_str());
  }
  if (actual == expected || chosen.release == kReleaseWithoutDigestCheck) {
    return "";
  }
  return FillText(kDigestMismatchText, name.c_str(), actual.c_str(), expected.c_str());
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
  const std::string name = PathToUtf8(chosen.path.filename());
  chosen.problem = DigestProblem(chosen, nameDigest);
  if (chosen.problem.empty() && !LoadImage(chosen, statusStrip)) {
    chosen.problem = FillText(kUnreadableImageText, name.c_str());
  }
  // An empty image would leave the box with nothing to start from.
  if (chosen.problem.empty() && chosen.image.empty()) {
    chosen.problem = FillText(kEmptyImageText, name.c_str());
  }
  if (!chosen.problem.empty()) {
    chosen.release = 0;
    // No caption: the window shows the program's default title.
    notices.MessageBox(chosen.problem, "");
  }
  return chosen;
}
