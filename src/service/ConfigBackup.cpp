/*
 * Builds the path of a configuration backup and writes the box's current record there at most once
 * per ConfigBackup: SaveOnce reads the record over the link, checks its length, creates the
 * folders and writes the file, then shows where the backup went or why it failed. Either way the
 * status message holds the caller for two seconds. The attempt is latched before anything can
 * fail, so a failed backup is never tried again by the same object.
 */
#include "service/ConfigBackup.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "lang/AddedTexts.h"
#include "platform/Utf8Path.h"
#include "platform/WholeFile.h"
#include "record/ConfigExchange.h"
#include "record/ConfigFileName.h"
#include "record/DeviceConfig.h"

namespace {

// Long enough to be read before the image texts replace it; the transfer waits meanwhile.
constexpr int32_t kBackupTextMs = 2000;

std::string Stamp(const char* format, const std::tm& time) {
  char text[16];
  // strftime returns 0 when the text does not fit the 16 bytes, and the stamp is then empty.
  return std::strftime(text, sizeof text, format, &time) > 0 ? text : "";
}

// The reason, in languageIndex, a backup could not be made; empty when it was written to path.
std::string WriteBackup(CXmit& link, const std::string& path, int languageIndex) {
  std::vector<uint8_t> record;
  if (!ReadConfigRecord(link, record)) {
    return GetAddedText(languageIndex, AddedText::kBackupNoRecord);
  }
  // The same limit as SAVE: a longer file would not load back.
  if (record.size() > kMaxConfigFileBytes) {
    return GetAddedText(languageIndex, AddedText::kBackupTooLong);
  }
  std::error_code error;
  // A folder that cannot be made is not reported here; it shows up as the write failure below.
  std::filesystem::create_directories(PathFromUtf8(path).parent_path(), error);
  if (const std::string reason = WriteWholeFile(PathFromUtf8(path), record); !reason.empty()) {
    return GetAddedText(languageIndex, AddedText::kBackupCannotWrite) + path + ": " + reason;
  }
  return "";
}

}  // namespace

std::string ConfigBackupPath(const std::string& startFolder, const std::string& modelName,
                             uint8_t modelCode, const std::tm& localTime,
                             const std::string& boxTag) {
  // An empty tag adds nothing, giving model_20260203_090507 and the extension; otherwise the tag
  // and an underscore come before the date.
  const std::string tag = boxTag.empty() ? "" : boxTag + "_";
  return startFolder + "/config/backup/" + modelName + "_" + tag + Stamp("%Y%m%d", localTime) +
         "_" + Stamp("%H%M%S", localTime) + ConfigFileExtension(modelCode);
}

void ConfigBackup::SaveOnce() {
  if (m_tried) {
    return;
  }
  m_tried = true;
  const time_t now = time(nullptr);
  std::tm local{};
  // The stamp uses the PC's local time, filled in by the POSIX localtime_r.
  localtime_r(&now, &local);
  const std::string path = ConfigBackupPath(m_context.startFolder, m_context.modelName,
                                            m_context.box.ModelCode, local, m_boxTag);
  const int language = m_context.languageIndex;
  const std::string problem = WriteBackup(m_context.link, path, language);
  if (!problem.empty()) {
    m_context.strip.ShowStatusMessage(GetAddedText(language, AddedText::kBackupFailed) + problem,
                                      kBackupTextMs, true);
    return;
  }
  // The path is kept only when the backup was written.
  m_path = path;
  m_context.strip.ShowStatusMessage(GetAddedText(language, AddedText::kBackupSaved) + path,
                                    kBackupTextMs, true);
}
