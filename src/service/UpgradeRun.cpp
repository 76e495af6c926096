#include "service/UpgradeRun.h"

#include "platform/Utf8Path.h"
#include "service/FillText.h"

namespace {

// Message box text, filled with the part ("firmware" or "hardware"), the release the box
// still reports and the release that was written.
constexpr const char* kNotTakenText = "the box still reports %s %d after the upgrade to %d";

}  // namespace

UpgradeRun::Key UpgradeRun::KeyOf(const TransferContext& box, const std::filesystem::path& image) {
  return {box.port, box.box.ModelCode, PathToUtf8(image)};
}

std::optional<int32_t> UpgradeRun::ReleaseBefore(const TransferContext& box,
                                                 const std::filesystem::path& image) const {
  const auto found = m_written.find(KeyOf(box, image));
  if (found == m_written.end()) {
    return std::nullopt;
  }
  return found->second;
}

void UpgradeRun::RememberWrite(const TransferContext& box, const std::filesystem::path& image,
                               int32_t releaseBefore) {
  m_written[KeyOf(box, image)] = releaseBefore;
}

void UpgradeAttempt::Fail(UpgradeProblem problem) {
  if (m_problem == UpgradeProblem::None) {
    m_problem = problem;
  }
}

bool UpgradeAttempt::ShouldWrite(const FirmwareImage& image, const char* part, int32_t boxRelease,
                                 bool wanted, bool forced) {
  if (!image.problem.empty()) {
    Fail(UpgradeProblem::ImageRefused);
    return false;
  }
  if (image.release == 0) {
    return false;
  }
  const std::optional<int32_t> before = m_run.ReleaseBefore(m_context, image.path);
  if (!before) {
    return wanted;
  }
  if (forced) {
    return true;
  }
  if (*before == boxRelease && image.release != boxRelease) {
    m_context.notices.MessageBox(FillText(kNotTakenText, part, boxRelease, image.release), "");
    Fail(UpgradeProblem::NotTaken);
  }
  return false;
}

bool UpgradeAttempt::PrepareWrite(const FirmwareImage& image, int32_t boxRelease) {
  if (m_run.Backup() != BackupPolicy::Skipped) {
    m_backup.SaveOnce();
    if (m_run.Backup() == BackupPolicy::Required && m_backup.Path().empty()) {
      Fail(UpgradeProblem::NoBackup);
      return false;
    }
  }
  m_run.RememberWrite(m_context, image.path, boxRelease);
  return true;
}
