#include "service/UpgradeRun.h"

#include "lang/Placeholder.h"
#include "platform/Utf8Path.h"

namespace {

// The message for a box that reports release `reported` of `part` after `written` was
// written over `before`, in the user's language.
std::string NotTakenText(int language, AddedText part, int32_t reported, int32_t before,
                         int32_t written) {
  const std::string partName = GetAddedText(language, part);
  if (reported != before) {
    return ReplacePlaceholders(
        GetAddedText(language, AddedText::kUpgradeOtherRelease),
        {partName, std::to_string(reported), std::to_string(before), std::to_string(written)});
  }
  std::string text =
      ReplacePlaceholders(GetAddedText(language, AddedText::kUpgradeNotTaken),
                          {partName, std::to_string(reported), std::to_string(written)});
  // A box works its hardware version out from the image it took (model 142 from the image
  // alone, the others from the version byte after it), so an old version means the image did
  // not take, or its release could not be read from it.
  if (part == AddedText::kPartHardware) {
    text += " " + GetAddedText(language, AddedText::kHardwareNotTakenReason);
  }
  return text;
}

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
  // Only the release that was written counts as success; an older or a newer one means the
  // box runs something else than what it was given.
  if (boxRelease != image.release) {
    m_context.notices.MessageBox(
        NotTakenText(m_context.languageIndex, part, boxRelease, *before, image.release), "");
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
