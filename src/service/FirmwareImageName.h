#pragma once

#include <string>
#include <string_view>

// What a firmware or hardware image file name tells, e.g. "PX-47_12_" + 32 hex digits + ".bin".
struct FirmwareImageName {
  // Everything before the first "_"; empty when the name has none.
  std::string family;
  // The two characters after the first "_", read from their leading decimal digits ("12" is 12,
  // "7_" is 7, "x1" is 0). 0 when the name has no "_": such a file is never chosen.
  int release = 0;
  // The 32 characters right before the 4-character extension, as written; shorter when the name
  // is too short to hold them, so it can never match a digest.
  std::string digest;
};

FirmwareImageName ParseFirmwareImageName(std::string_view fileName);
