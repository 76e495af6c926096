#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "link/Notices.h"
#include "link/StatusStrip.h"

// The image chosen for a family, loaded whole. The caller owns it and drops it after the
// transfer.
struct FirmwareImage {
  // Firmware folder plus the chosen file's name; empty when no file of the family was found.
  std::filesystem::path path;
  // 1 to 99 for an image that may be sent; 0 when there is none, its digest is wrong or it
  // could not be read.
  int32_t release = 0;
  // The file's bytes; may hold data even when release is 0, which must then not be sent.
  std::vector<uint8_t> image;
  // The file's length in bytes.
  uint32_t size = 0;
  // Why the newest image of the family may not be sent (its digest does not match its name, it
  // is empty or it cannot be read), as shown to the user; empty when there was no such image.
  std::string problem;
};

// Picks the image of family with the highest release among the "*.bin" files directly in
// firmwareFolder (names "<family>_<release 2 chars>..<32-digit MD5>.bin"; family compared
// exactly, the first file in name order wins among equal releases), checks its MD5 against its
// name and loads it. A digest mismatch ("MD5 Error" with the file name and both digests), an
// empty file, one that cannot be read, or a newest entry that is no regular file of at most
// 16 MiB (a folder, FIFO or device named as an image) is shown in a message box and gives
// release 0; release 99 is accepted without a matching digest. Shows the progress bar (total =
// size) once the image is read. Sends nothing to the box. The message box speaks
// languageIndex.
FirmwareImage SelectFirmwareImage(const std::filesystem::path& firmwareFolder,
                                  const std::string& family, Notices& notices,
                                  StatusStrip& statusStrip, int languageIndex = 0);
