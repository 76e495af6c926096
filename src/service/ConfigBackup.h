#pragma once

#include <ctime>
#include <string>
#include <utility>

#include "service/TransferContext.h"

// Where a backup taken at a given local time goes: StartFolder/config/backup/
// <model name>_<YYYYMMDD>_<HHMMSS> with the model's configuration file extension. A box tag,
// given when several boxes are upgraded at once, follows the model name: boxes of one model
// backed up in the same second would otherwise share one file.
std::string ConfigBackupPath(const std::string& startFolder, const std::string& modelName,
                             uint8_t modelCode, const std::tm& localTime,
                             const std::string& boxTag = "");

// Keeps the box's configuration before an image overwrites anything: the first call reads
// the record and saves it as SAVE would, and says in the strip where it went or why it could
// not; later calls do nothing. A failed backup never stops the upgrade: a box that needs new
// firmware must stay upgradable even when its configuration cannot be read.
class ConfigBackup {
 public:
  // boxTag: see ConfigBackupPath.
  explicit ConfigBackup(TransferContext& context, std::string boxTag = "")
      : m_context(context), m_boxTag(std::move(boxTag)) {}
  void SaveOnce();
  // The file written; empty until a backup succeeded.
  const std::string& Path() const { return m_path; }

 private:
  TransferContext& m_context;
  std::string m_boxTag;
  bool m_tried = false;
  std::string m_path;
};
