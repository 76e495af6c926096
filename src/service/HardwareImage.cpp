/*
 * Writes a newer hardware image into the model's hardware area before the firmware step.
 * Whole-image models receive every byte. The other models skip a 16-byte header, show the version
 * in tenths and, after a successful commit, store the version byte in its own area. UpgradeAttempt
 * decides whether to write and takes the backup first.
 */
#include "service/HardwareImage.h"

#include <cstdio>

#include "lang/Labels.h"
#include "link/BoxCommands.h"
#include "link/ModelTable.h"
#include "platform/Utf8Path.h"
#include "service/FirmwareImage.h"
#include "service/PieceTransfer.h"
#include "service/TransferScope.h"

namespace {

constexpr size_t kSkippedHeaderBytes = 16;
constexpr uint8_t kAnyImageIsNewer = 255;
constexpr int32_t kUpgradeTextMs = 10000;
constexpr AddedText kPartName = AddedText::kPartHardware;

std::string UpgradeText(const TransferContext& context, int32_t version) {
  const std::string label = GetLabel(context.languageIndex, kLabelUpgradeTo);
  char text[160];
  if (HardwareImageStepOf(context.box.ModelCode) == HardwareImageStep::kWholeImage) {
    std::snprintf(text, sizeof text, "HW : %s %d", label.c_str(), version);
  } else {
    // Version 23 shows as "HW : <label> 2.3"; whole-image models show it as 23.
    std::snprintf(text, sizeof text, "HW : %s %d.%d", label.c_str(), version / 10, version % 10);
  }
  return text;
}

// The version byte goes to its own area once the image is in; its outcome changes nothing.
void WriteVersionByte(TransferContext& context, int32_t version) {
  if (!SelectArea(context.link, AreaNumber(AreaPurpose::HardwareVersion, context.box.ModelCode,
                                           context.notices))) {
    return;
  }
  const uint8_t versionByte = static_cast<uint8_t>(version & 0xFF);
  if (WriteAreaData(context.link, &versionByte, 1)) {
    CommitArea(context.link);
  }
}

}  // namespace

int UpdateHardwareImage(TransferContext& context, UpgradeAttempt& attempt) {
  const BoxIdentity& box = context.box;
  const HardwareImageStep step = HardwareImageStepOf(box.ModelCode);
  if (step == HardwareImageStep::kNone) {
    return 0;
  }
  FirmwareImage image =
      SelectFirmwareImage(PathFromUtf8(context.firmwareFolder), context.hardwareFamily,
                          context.notices, context.strip, context.languageIndex);
  // Image releases run only to 99, so without this case a box reporting 255 would never see an
  // image as newer.
  const bool newer = image.release > box.HardwareVersion || box.HardwareVersion == kAnyImageIsNewer;
  if (!attempt.ShouldWrite(image, kPartName, box.HardwareVersion, newer, false) ||
      !attempt.PrepareWrite(image, box.HardwareVersion)) {
    return 0;
  }
  TransferScope scope(context.link, context.host);
  int result = 0;
  if (SelectArea(context.link, HardwareImageArea(box.ModelCode))) {
    context.strip.ShowStatusMessage(UpgradeText(context, image.release), kUpgradeTextMs, false);
    // Set as soon as the area is selected: from here on the box may hold part of an image and must
    // restart, even if a block fails.
    result = 1;
    const bool whole = step == HardwareImageStep::kWholeImage;
    const size_t skipped = whole ? 0 : kSkippedHeaderBytes;
    const size_t size = image.image.size();
    bool ok = true;
    // On a header-skipping model, an image of 16 bytes or fewer sends no block but is still
    // committed.
    if (size > skipped) {
      ok = SendInPieces(
               image.image.data() + skipped, size - skipped, kAreaDataMax, context.host,
               [&](size_t, const uint8_t* piece, size_t n) {
                 return WriteAreaData(context.link, piece, static_cast<uint16_t>(n));
               },
               [&](size_t sent) {
                 // Progress counts the skipped header, so a 1040-byte image ends at 1040 of 1040.
                 context.strip.SetProgress(static_cast<int32_t>(size),
                                           static_cast<int32_t>(skipped + sent));
               })
               .ok;
    }
    // The version byte is written only after a committed image, and only on header-skipping
    // models.
    if (ok && CommitArea(context.link) && !whole) {
      WriteVersionByte(context, image.release);
    }
  }
  context.strip.SetProgress(1, 0);
  return result;
}
