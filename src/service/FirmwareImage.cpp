#include "service/FirmwareImage.h"

#include <algorithm>
#include <cctype>

#include "lang/AddedTexts.h"
#include "lang/Placeholder.h"
#include "platform/Utf8Path.h"
#include "service/FileListing.h"
#include "service/FirmwareImageFile.h"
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

// The reason the chosen image, read as bytes, may not be sent; empty when its digest is
// accepted. The digest is taken of the very bytes that would be sent.
std::string DigestProblem(const FirmwareImage& chosen, const std::vector<uint8_t>& bytes,
                          const std::string& nameDigest, int languageIndex) {
  const std::string expected = UpperCase(nameDigest);
  const std::string actual = Md5OfBytes(bytes);
  if (actual == expected || chosen.release == kReleaseWithoutDigestCheck) {
    return "";
  }
  const std::string name = PathToUtf8(chosen.path.filename());
  return ReplacePlaceholders(GetAddedText(languageIndex, AddedText::kImageDigestMismatch),
                             {name, actual, expected});
}

}  // namespace

FirmwareImage SelectFirmwareImage(const std::filesystem::path& firmwareFolder,
                                  const std::string& family, Notices& notices,
                                  StatusStrip& statusStrip, int languageIndex) {
  FirmwareImage chosen;
  std::string nameDigest;
  for (const std::string& fileName : ListEntriesWithExtension(firmwareFolder, ".bin")) {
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
  // Read once, only when regular and within the limit: a FIFO named as the newest image is
  // refused rather than waited on, and the digest is checked on the bytes that are sent.
  WholeFileRead read = ReadImageFile(chosen.path);
  chosen.problem = ImageReadProblem(name, read, languageIndex);
  if (chosen.problem.empty()) {
    chosen.problem = DigestProblem(chosen, read.bytes, nameDigest, languageIndex);
  }
  if (chosen.problem.empty()) {
    chosen.size = static_cast<uint32_t>(read.bytes.size());
    chosen.image = std::move(read.bytes);
    statusStrip.SetProgress(static_cast<int32_t>(chosen.size), 0);
  }
  // An empty image would leave the box with nothing to start from.
  if (chosen.problem.empty() && chosen.image.empty()) {
    chosen.problem =
        ReplacePlaceholder(GetAddedText(languageIndex, AddedText::kImageEmpty), "%1", name);
  }
  if (!chosen.problem.empty()) {
    chosen.release = 0;
    notices.MessageBox(chosen.problem, "");
  }
  return chosen;
}
