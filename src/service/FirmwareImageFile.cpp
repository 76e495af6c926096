#include "service/FirmwareImageFile.h"

#include "platform/Utf8Path.h"
#include "service/FileListing.h"
#include "service/FillText.h"
#include "service/FirmwareImageName.h"

namespace {

// Texts filled with the image's file name.
constexpr const char* kNotRegularText =
    "%s is not a regular file (a folder, FIFO or device); it is not sent to the box";
constexpr const char* kTooLongText =
    "%s holds more than 16777216 bytes; an image holds at most 16 MiB and it is not sent to the "
    "box";
constexpr const char* kUnreadableText = "%s cannot be read";

// What reading the entry at path would give, told from its status alone.
FileReadOutcome OutcomeOfStatus(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error) {
    return FileReadOutcome::kFailed;
  }
  if (!std::filesystem::is_regular_file(status)) {
    return FileReadOutcome::kNotRegular;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    return FileReadOutcome::kFailed;
  }
  return size > kFirmwareImageLimit ? FileReadOutcome::kTooLong : FileReadOutcome::kRead;
}

}  // namespace

WholeFileRead ReadImageFile(const std::filesystem::path& path) {
  return ReadWholeFile(path, kFirmwareImageLimit);
}

std::string ImageReadProblem(const std::string& name, const WholeFileRead& read) {
  switch (read.outcome) {
    case FileReadOutcome::kRead:
      return "";
    case FileReadOutcome::kNotRegular:
      return FillText(kNotRegularText, name.c_str());
    case FileReadOutcome::kTooLong:
      return FillText(kTooLongText, name.c_str());
    case FileReadOutcome::kFailed:
      break;
  }
  return FillText(kUnreadableText, name.c_str());
}

std::string FirmwareFolderProblem(const std::filesystem::path& firmwareFolder) {
  for (const std::string& name : ListEntriesWithExtension(firmwareFolder, ".bin")) {
    if (ParseFirmwareImageName(name).release == 0) {
      continue;
    }
    WholeFileRead looked;
    looked.outcome = OutcomeOfStatus(firmwareFolder / PathFromUtf8(name));
    const std::string problem = ImageReadProblem(name, looked);
    if (!problem.empty()) {
      return problem;
    }
  }
  return "";
}
