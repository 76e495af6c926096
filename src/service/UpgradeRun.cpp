#include "service/UpgradeRun.h"

#include "lang/Placeholder.h"
#include "platform/Utf8Path.h"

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

bool UpgradeAttempt::ShouldWrite(const FirmwareImage& image, AddedText part, int32_t boxRelease,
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
    const int language = m_context.languageIndex;
    const std::string text = ReplacePlaceholder(
        ReplacePlaceholder(ReplacePlaceholder(GetAddedText(language, AddedText::kUpgradeNotTaken),
                                              "%1", GetAddedText(language, part)),
                           "%2", std::to_string(boxRelease)),
        "%3", std::to_string(image.release));
    m_context.notices.MessageBox(text, "");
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
