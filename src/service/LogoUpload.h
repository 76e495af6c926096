#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "link/CXmit.h"
#include "service/Notices.h"
#include "service/StatusStrip.h"
#include "service/TransferHost.h"

// Area models address the logo with a 16-bit offset, so a logo must be smaller than this.
constexpr size_t kAreaLogoLimit = 65536;
constexpr const char* kLogoTooLargeText = "Logo file too large";
constexpr int32_t kLogoTooLargeMs = 3000;

// What the logo step needs: the link to an identified box and where the logo lies.
struct LogoStep {
  CXmit& link;
  uint8_t modelCode;
  std::string logosFolder;
  std::string logoName;  // as the box or a loaded file gave it
  Notices& notices;
  StatusStrip& strip;
  TransferHost& host;
};

// The logo file named by logoName: a regular file directly inside logosFolder. None for an
// empty name, a name with a path separator or "..", or anything else (a folder, a link, a
// missing file), so no file outside the folder is ever read and sent.
std::optional<std::filesystem::path> LogoFilePath(const std::string& logosFolder,
                                                  const std::string& logoName);

// Writes the logo into the box: on model 121 as a file through its shell, with the copy of
// the current configuration over the default one and a restart; on the area models after
// the logo prelude, into the logo area. True when the logo reached the box.
bool UploadLogo(const LogoStep& step);

// Writes a local file into a file on the box in 400-byte pieces; true when the last piece was
// accepted. The remote file, once opened, is always closed, even when the local file is
// missing or empty. localPath may be empty for a file that must not be read.
bool PutBoxFile(CXmit& link, const std::string& localPath, const std::string& remoteName,
                TransferHost& host);
