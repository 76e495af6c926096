/*
 * Splits an image file name into family, release and digest by position alone; no part is checked
 * for form, so a malformed name still yields fields.
 */
#include "service/FirmwareImageName.h"

namespace {

constexpr size_t kReleaseChars = 2;
constexpr size_t kDigestChars = 32;
constexpr size_t kExtensionChars = 4;

int LeadingDecimal(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') {
      break;
    }
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

FirmwareImageName ParseFirmwareImageName(std::string_view fileName) {
  FirmwareImageName parsed;
  const size_t underscore = fileName.find('_');
  if (underscore != std::string_view::npos) {
    parsed.family = fileName.substr(0, underscore);
    parsed.release = LeadingDecimal(fileName.substr(underscore + 1, kReleaseChars));
  }
  if (fileName.size() >= kExtensionChars) {
    const size_t digestEnd = fileName.size() - kExtensionChars;
    // A name under 36 characters takes its digest from its start: "a_1.bin" gives "a_1".
    const size_t digestStart = digestEnd >= kDigestChars ? digestEnd - kDigestChars : 0;
    parsed.digest = fileName.substr(digestStart, digestEnd - digestStart);
  }
  return parsed;
}
