#include "service/FirmwareImage.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
#include <new>

#include "lang/AddedTexts.h"
#include "lang/Placeholder.h"
#include "platform/Utf8Path.h"
#include "service/FileListing.h"
#include "service/FirmwareImageName.h"
#include "service/Md5.h"

namespace {

// Release 99 marks an image that is sent even when its digest does not match its name.
constexpr int kReleaseWithoutDigestCheck = 99;

// A message box text of languageIndex about the image file name.
std::string ImageText(AddedText id, int languageIndex, const std::string& name) {
  return ReplacePlaceholder(GetAddedText(languageIndex, id), "%1", name);
}

std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The reason the chosen image may not be sent; empty when its digest is accepted.
std::string DigestProblem(const FirmwareImage& chosen, const std::string& nameDigest,
                          int languageIndex) {
  const std::string expected = UpperCase(nameDigest);
  const std::string actual = Md5OfFile(chosen.path);
  const std::string name = PathToUtf8(chosen.path.filename());
  if (actual.empty()) {
    return ImageText(AddedText::kImageUnreadable, languageIndex, name);
  }
  if (actual == expected || chosen.release == kReleaseWithoutDigestCheck) {
    return "";
  }
  return ReplacePlaceholder(
      ReplacePlaceholder(ImageText(AddedText::kImageDigestMismatch, languageIndex, name), "%2",
                         actual),
      "%3", expected);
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
                                  StatusStrip& statusStrip, int languageIndex) {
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
  chosen.problem = DigestProblem(chosen, nameDigest, languageIndex);
  if (chosen.problem.empty() && !LoadImage(chosen, statusStrip)) {
    chosen.problem = ImageText(AddedText::kImageUnreadable, languageIndex, name);
  }
  // An empty image would leave the box with nothing to start from.
  if (chosen.problem.empty() && chosen.image.empty()) {
    chosen.problem = ImageText(AddedText::kImageEmpty, languageIndex, name);
  }
  if (!chosen.problem.empty()) {
    chosen.release = 0;
    notices.MessageBox(chosen.problem, "");
  }
  return chosen;
}
