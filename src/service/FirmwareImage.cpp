#include "service/FirmwareImage.h"

#include <algorithm>
#include <cctype>

#include "platform/Utf8Path.h"
#include "service/FileListing.h"
#include "service/FillText.h"
#include "service/FirmwareImageFile.h"
#include "service/FirmwareImageName.h"
#include "service/Md5.h"

namespace {

// Release 99 marks an image that is sent even when its digest does not match its name.
constexpr int kReleaseWithoutDigestCheck = 99;

// Message box texts, filled with the image's file name (and the two digests).
constexpr const char* kDigestMismatchText = "MD5 Error: %s\nfile digest %s\nname digest %s";
constexpr const char* kEmptyImageText = "%s is empty; it is not sent to the box";

std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The reason the chosen image, read as bytes, may not be sent; empty when its digest is
// accepted. The digest is taken of the very bytes that would be sent.
std::string DigestProblem(const FirmwareImage& chosen, const std::vector<uint8_t>& bytes,
                          const std::string& nameDigest) {
  const std::string expected = UpperCase(nameDigest);
  const std::string actual = Md5OfBytes(bytes);
  if (actual == expected || chosen.release == kReleaseWithoutDigestCheck) {
    return "";
  }
  const std::string name = PathToUtf8(chosen.path.filename());
  return FillText(kDigestMismatchText, name.c_str(), actual.c_str(), expected.c_str());
}

}  // namespace

FirmwareImage SelectFirmwareImage(const std::filesystem::path& firmwareFolder,
                                  const std::string& family, Notices& notices,
                                  StatusStrip& statusStrip) {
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
  chosen.problem = ImageReadProblem(name, read);
  if (chosen.problem.empty()) {
    chosen.problem = DigestProblem(chosen, read.bytes, nameDigest);
  }
  if (chosen.problem.empty()) {
    chosen.size = static_cast<uint32_t>(read.bytes.size());
    chosen.image = std::move(read.bytes);
    statusStrip.SetProgress(static_cast<int32_t>(chosen.size), 0);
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
