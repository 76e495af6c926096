#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "lang/AddedTexts.h"
#include "service/ConfigBackup.h"
#include "service/FirmwareImage.h"
#include "service/TransferContext.h"

// Whether an image may be written when the configuration backup before it failed. The window
// writes anyway (a box too broken to give its configuration needs its image); the command
// line stops unless told to do without a backup, which it then does not take at all.
enum class BackupPolicy { BestEffort, Required, Skipped };

// Why the image steps did not do what they should, beyond a failed transfer.
enum class UpgradeProblem {
  None,
  ImageRefused,  // the newest image failed its check; shown to the user
  NotTaken,      // the box restarted on another release than the one written; shown
  NoBackup,      // the backup failed and the policy required one; nothing was written
};

// What the image steps remember for as long as the program runs: which image went to which
// box, and the release the box reported before. A box that restarts on its old release would
// otherwise be written again at every connection.
class UpgradeRun {
 public:
  explicit UpgradeRun(BackupPolicy backup = BackupPolicy::BestEffort) : m_backup(backup) {}
  BackupPolicy Backup() const { return m_backup; }
  // Asks this run's next firmware step to write the newest image even when it is not newer.
  // Unlike the program-wide request, it belongs to one box's run, so boxes upgraded at once
  // each get their reload.
  void RequestReload() { m_reloadAsked = true; }
  // Whether a reload was asked for this run; the request is consumed.
  bool TakeReloadRequest() { return std::exchange(m_reloadAsked, false); }
  // Names the box in its backup's name; set when several boxes are upgraded at once.
  void SetBoxTag(std::string tag) { m_boxTag = std::move(tag); }
  const std::string& BoxTag() const { return m_boxTag; }

  // The release box reported before image was written to it during this run; none if never.
  std::optional<int32_t> ReleaseBefore(const TransferContext& box,
                                       const std::filesystem::path& image) const;
  void RememberWrite(const TransferContext& box, const std::filesystem::path& image,
                     int32_t releaseBefore);

 private:
  // A box is told apart by the port it answers on and its model: it has no serial number.
  using Key = std::tuple<std::string, uint8_t, std::string>;
  static Key KeyOf(const TransferContext& box, const std::filesystem::path& image);

  BackupPolicy m_backup;
  bool m_reloadAsked = false;
  std::string m_boxTag;
  std::map<Key, int32_t> m_written;
};

// The image steps of one connection: the backup before the first image byte, the run's
// memory and the first problem met.
class UpgradeAttempt {
 public:
  UpgradeAttempt(TransferContext& context, UpgradeRun& run)
      : m_context(context), m_run(run), m_backup(context, run.BoxTag()) {}

  // Whether image goes to the box, whose release of this part (kPartFirmware or kPartHardware) is
  // boxRelease; wanted says the image is newer, or a reload was asked for. An image refused
  // by its check is a problem. An image written to this box before in this run is written
  // again only when forced; otherwise, when the box reports any release but the one written
  // (the one it had before, or another), the write did not take: the user is told and that
  // is a problem.
  bool ShouldWrite(const FirmwareImage& image, AddedText part, int32_t boxRelease, bool wanted,
                   bool forced);
  // Before the first byte of image: takes the backup as the run's policy says and remembers
  // the write. False when the write must not go ahead.
  bool PrepareWrite(const FirmwareImage& image, int32_t boxRelease);

  const std::string& BackupPath() const { return m_backup.Path(); }
  UpgradeProblem Problem() const { return m_problem; }

 private:
  void Fail(UpgradeProblem problem);

  TransferContext& m_context;
  UpgradeRun& m_run;
  ConfigBackup m_backup;
  UpgradeProblem m_problem = UpgradeProblem::None;
};
