#include "service/UpgradeRun.h"

#include <string_view>

#include "platform/Utf8Path.h"
#include "service/FillText.h"

namespace {

// Message box texts, filled with the part ("firmware" or "hardware"), the release the box
// reports, and the releases before and after the write.
constexpr const char* kNotTakenText = "the box still reports %s %d after the upgrade to %d";
constexpr const char* kOtherReleaseText = "the box reports %s %d after the upgrade from %d to %d";
// A box works its hardware version out from the image it took (model 142 from the image
// alone, the others from the version byte after it), so an old version means the image did
// not take.
constexpr const char* kHardwareNotTakenText =
    "the box still reports hardware %d after the upgrade to %d: it did not take the image, or "
    "could not read the image's release from it";
constexpr const char* kHardwarePart = "hardware";

std::string NotTakenText(const char* part, int32_t reported, int32_t before, int32_t written) {
  if (reported != before) {
    return FillText(kOtherReleaseText, part, reported, before, written);
  }
  if (std::string_view(part) == kHardwarePart) {
    return FillText(kHardwareNotTakenText, reported, written);
  }
  return FillText(kNotTakenText, part, reported, written);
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
  // Only the release that was written counts as success; an older or a newer one means the
  // box runs something else than what it was given.
  if (boxRelease != image.release) {
    m_context.notices.MessageBox(NotTakenText(part, boxRelease, *before, image.release), "");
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
