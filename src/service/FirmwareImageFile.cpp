/*
 * Judges and reads firmware image files against the 16 MiB limit, and turns each read outcome into
 * the text shown to the user. ReadImageFile and ImageReadProblem serve the transfer itself.
 * FirmwareFolderProblem only looks at the status of each image-named entry and reports it through
 * the same texts, before any box is asked.
 */
#include "service/FirmwareImageFile.h"

#include "lang/AddedTexts.h"
#include "lang/Placeholder.h"
#include "platform/Utf8Path.h"
#include "service/FileListing.h"
#include "service/FirmwareImageName.h"

namespace {

// What reading the entry at path would give, told from its status alone.
FileReadOutcome OutcomeOfStatus(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error) {
    return FileReadOutcome::kFailed;
  }
  // Checked before the size, so a folder, FIFO or device gives kNotRegular rather than kFailed.
  if (!std::filesystem::is_regular_file(status)) {
    return FileReadOutcome::kNotRegular;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    return FileReadOutcome::kFailed;
  }
  // A file of exactly 16777216 bytes passes; one byte more is kTooLong.
  return size > kFirmwareImageLimit ? FileReadOutcome::kTooLong : FileReadOutcome::kRead;
}

}  // namespace

WholeFileRead ReadImageFile(const std::filesystem::path& path) {
  return ReadWholeFile(path, kFirmwareImageLimit);
}

std::string ImageReadProblem(const std::string& name, const WholeFileRead& read,
                             int languageIndex) {
  switch (read.outcome) {
    case FileReadOutcome::kRead:
      return "";
    case FileReadOutcome::kNotRegular:
      return ReplacePlaceholder(GetAddedText(languageIndex, AddedText::kImageNotRegular), "%1",
                                name);
    case FileReadOutcome::kTooLong:
      return ReplacePlaceholder(GetAddedText(languageIndex, AddedText::kImageTooLarge), "%1", name);
    // kFailed, and any value not listed, fall through to the unreadable text.
    case FileReadOutcome::kFailed:
      break;
  }
  return ReplacePlaceholder(GetAddedText(languageIndex, AddedText::kImageUnreadable), "%1", name);
}

std::string FirmwareFolderProblem(const std::filesystem::path& firmwareFolder) {
  for (const std::string& name : ListEntriesWithExtension(firmwareFolder, ".bin")) {
    // SelectFirmwareImage never chooses a name with release 0, so such an entry cannot block a
    // transfer and is passed over.
    if (ParseFirmwareImageName(name).release == 0) {
      continue;
    }
    WholeFileRead looked;
    looked.outcome = OutcomeOfStatus(firmwareFolder / PathFromUtf8(name));
    const std::string problem = ImageReadProblem(name, looked, kCommandLineLanguage);
    if (!problem.empty()) {
      return problem;
    }
  }
  return "";
}
