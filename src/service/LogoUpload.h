#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "link/CXmit.h"
#include "link/Notices.h"
#include "link/StatusStrip.h"
#include "service/TransferHost.h"

// Area models address the logo with a 16-bit offset, so a logo must be smaller than this.
constexpr size_t kAreaLogoLimit = 65536;
// Model 121 takes a logo of any size through its shell; a file past this is no logo at all,
// and is not read further.
constexpr size_t kShellLogoLimit = 16u << 20;

// Why a logo file cannot be sent; each is found before anything reaches the box.
enum class LogoProblem { kNone, kNoName, kOutsideFolder, kMissing, kUnreadable, kEmpty, kTooLarge };

constexpr int32_t kLogoTextMs = 3000;

// The text shown for a problem in languageIndex; empty for kNone (kNoName reads as a missing
// file, though the upload itself takes no logo chosen as no fault).
std::string LogoProblemText(LogoProblem problem, int languageIndex);

// A logo file read whole, or why it could not be.
struct LogoFile {
  std::filesystem::path path;
  std::vector<uint8_t> bytes;
  LogoProblem problem = LogoProblem::kNone;
};

// Reads the logo logoName inside logosFolder. Only a name that would leave the folder is
// refused by its spelling (a path separator, or exactly "." or ".."); the name must then
// lead to a regular file, a link to one included, that can be read and is not empty.
LogoFile ReadLogoFile(const std::string& logosFolder, const std::string& logoName);

// kTooLarge when a logo of size bytes cannot be addressed by the model's logo area.
LogoProblem LogoSizeProblem(size_t size, uint8_t modelCode);

// What the logo step needs: the link to an identified box and where the logo lies.
struct LogoStep {
  CXmit& link;
  uint8_t modelCode;
  std::string logosFolder;
  std::string logoName;  // as the box or a loaded file gave it
  Notices& notices;
  StatusStrip& strip;
  TransferHost& host;
  int languageIndex;  // of the texts shown in the strip
};

struct LogoResult {
  LogoProblem fileProblem = LogoProblem::kNone;  // the logo was not sent for this reason
  std::string failedStep;  // the first step the box did not confirm; empty when none failed
  bool Written() const { return fileProblem == LogoProblem::kNone && failedStep.empty(); }
};

// Writes the logo into the box: on model 121 as a file through its shell, with the copy of
// the current configuration over the default one and a restart; on the area models after
// the logo prelude, into the logo area. The copy (model 121) and the prelude (area models)
// belong to the configuration and are sent even when the logo file cannot be; the logo itself
// is sent only when the file passed every check, so a bad file never empties the box's logo.
// A file problem and an unconfirmed step are shown on the strip.
LogoResult UploadLogo(const LogoStep& step);

// Writes a local file into a file on the box in 400-byte pieces; true when the box confirmed
// the opening, every piece and the closing. A missing or empty local file, one that is not a
// regular file or one past kShellLogoLimit is refused before the remote file is opened, so the
// box's file is left as it was.
bool PutBoxFile(CXmit& link, const std::filesystem::path& localPath, const std::string& remoteName,
                TransferHost& host);
