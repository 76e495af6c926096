// Firmware image names and the choice among a folder of them. The files are real, in a folder of
// this process that is emptied before every input.
//
// Input: the family, a zero byte, then files, each a name, a zero byte, a length byte and that
// many content bytes. In a name, "#" stands for the content's MD5 in upper-case hex and "%" for
// it in lower case, so that matching digests are as easy to reach as wrong ones. Names the file
// system cannot hold are left out.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "service/FirmwareImage.h"
#include "service/FirmwareImageName.h"
#include "service/Md5Context.h"
#include "support/RecordingStatusStrip.h"
#include "support/TempFolder.h"

namespace {

constexpr size_t kMaxFiles = 32;
constexpr size_t kMaxNameBytes = 255;
constexpr int kReleaseWithoutDigestCheck = 99;

std::string Md5Hex(std::string_view content, bool upper) {
  Md5Context context;
  context.Update(reinterpret_cast<const uint8_t*>(content.data()), content.size());
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string text;
  for (uint8_t byte : context.Finish()) {
    text += digits[byte >> 4];
    text += digits[byte & 0x0F];
  }
  return text;
}

std::string UpperCase(std::string text) {
  for (char& c : text) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return text;
}

std::string ExpandName(std::string_view pattern, std::string_view content) {
  std::string name;
  for (char c : pattern) {
    if (c == '#' || c == '%') {
      name += Md5Hex(content, c == '#');
    } else {
      name += c;
    }
  }
  return name;
}

bool FileSystemTakes(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.size() <= kMaxNameBytes &&
         name.find('/') == std::string::npos;
}

// Takes bytes up to the next zero byte (or the end) and moves past it.
std::string_view TakeZeroEnded(std::string_view& input) {
  const size_t end = std::min(input.find('\0'), input.size());
  const std::string_view taken = input.substr(0, end);
  input.remove_prefix(std::min(end + 1, input.size()));
  return taken;
}

// The file names of the input and their contents; a later file of the same name replaces an
// earlier one, as writing it does.
std::map<std::string, std::string> ParseFiles(std::string_view input) {
  std::map<std::string, std::string> files;
  for (size_t count = 0; !input.empty() && count < kMaxFiles; ++count) {
    const std::string_view pattern = TakeZeroEnded(input);
    const size_t length = input.empty() ? 0 : static_cast<unsigned char>(input[0]);
    input.remove_prefix(input.empty() ? 0 : 1);
    const std::string_view content = input.substr(0, length);
    input.remove_prefix(content.size());
    std::string name = ExpandName(pattern, content);
    if (FileSystemTakes(name)) {
      files[std::move(name)] = content;
    }
  }
  return files;
}

void EmptyFolder(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::filesystem::remove_all(entry.path());
  }
}

// The name rule written out once more: family before the first "_", release from the leading
// digits of the two characters after it, digest the 32 characters before ".bin".
struct Expected {
  int release = 0;
  std::string name;
};

bool IsImageName(const std::string& name) {
  return name.size() >= 4 && UpperCase(name.substr(name.size() - 4)) == ".BIN";
}

int ReleaseOf(const std::string& name) {
  const size_t underscore = name.find('_');
  int release = 0;
  for (size_t i = underscore + 1; i < name.size() && i < underscore + 3; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) {
      break;
    }
    release = release * 10 + (name[i] - '0');
  }
  return release;
}

Expected ExpectedChoice(const std::map<std::string, std::string>& files, std::string_view family) {
  Expected best;
  for (const auto& [name, content] : files) {
    const size_t underscore = name.find('_');
    if (!IsImageName(name) || underscore == std::string::npos ||
        std::string_view(name).substr(0, underscore) != family) {
      continue;
    }
    if (const int release = ReleaseOf(name); release > best.release) {
      best = {release, name};
    }
  }
  return best;
}

bool DigestMatches(const std::string& name, const std::string& content) {
  return name.size() >= 36 && UpperCase(name.substr(name.size() - 36, 32)) == Md5Hex(content, true);
}

void CheckName(const std::string& name) {
  const FirmwareImageName parsed = ParseFirmwareImageName(name);
  Require(parsed.release >= 0 && parsed.release <= 99, "a release has at most two digits");
  Require(parsed.digest.size() <= 32, "a digest has at most 32 characters");
  Require(parsed.family.find('_') == std::string::npos, "a family holds no underscore");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TempFolder folder;
  EmptyFolder(folder.Path());

  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string family(TakeZeroEnded(input));
  const std::map<std::string, std::string> files = ParseFiles(input);
  for (const auto& [name, content] : files) {
    std::ofstream(folder.Path() / name, std::ios::binary) << content;
    CheckName(name);
  }

  RecordingNotices notices;
  RecordingStatusStrip strip;
  const FirmwareImage chosen = SelectFirmwareImage(folder.Path(), family, notices, strip);
  const Expected expected = ExpectedChoice(files, family);
  if (expected.release == 0) {
    Require(chosen.release == 0 && chosen.path.empty(), "no image of the family, none chosen");
    Require(notices.boxes.empty(), "nothing chosen, nothing said");
    return 0;
  }
  Require(chosen.path == folder.Path() / expected.name, "the highest release, first by name");
  const std::string& content = files.at(expected.name);
  if (!DigestMatches(expected.name, content) && expected.release != kReleaseWithoutDigestCheck) {
    Require(chosen.release == 0, "an image with a wrong digest is not sent");
    Require(notices.boxes.size() == 1 && notices.boxes[0].text.rfind("MD5 Error", 0) == 0,
            "a wrong digest is reported once");
    return 0;
  }
  if (content.empty()) {
    Require(chosen.release == 0, "an empty image is not sent");
    Require(notices.boxes.size() == 1 && notices.boxes[0].text.find(expected.name) == 0,
            "an empty image is reported once, by its name");
    return 0;
  }
  Require(chosen.release == expected.release, "the chosen image keeps its release");
  Require(std::string(chosen.image.begin(), chosen.image.end()) == content &&
              chosen.size == content.size(),
          "the chosen image is loaded whole");
  Require(notices.boxes.empty(), "a good image is chosen silently");
  return 0;
}
