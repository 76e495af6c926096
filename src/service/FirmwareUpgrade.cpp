/*
 * Runs the upgrade step for one identified box: the hardware image step, then the newest firmware
 * image of the family named by the box's model name, then a restart. The firmware goes through
 * block commands or into an area, with a container around it on container models. UpgradeAttempt
 * decides whether an image may be written and takes the backup. The reload request is read once
 * and cleared before any result is returned. Any begun transfer, hardware or firmware, makes the
 * box restart.
 */
#include "service/FirmwareUpgrade.h"

#include <cstdio>

#include "lang/Labels.h"
#include "link/BoxCommands.h"
#include "link/CommandCodes.h"
#include "link/ModelTable.h"
#include "platform/Utf8Path.h"
#include "service/FirmwareImage.h"
#include "service/FirmwareReload.h"
#include "service/HardwareImage.h"
#include "service/PieceTransfer.h"
#include "service/TransferScope.h"

namespace {

// Piece size for block-command models; area models use kAreaDataMax instead.
constexpr size_t kBulkBlockBytes = 2048;
constexpr int32_t kUpgradeTextMs = 10000;
constexpr int32_t kRebootingMs = 1000;
constexpr int32_t kWriteErrorMs = 1500;
// Returned as restartWait when the box was told to restart.
constexpr int32_t kRestartWaitAttempts = 20;
constexpr AddedText kPartName = AddedText::kPartFirmware;

// Writes the low byte first: 0x01020304 appends 04 03 02 01.
void PutLe32(std::vector<uint8_t>& bytes, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    bytes.push_back(static_cast<uint8_t>(value >> shift));
  }
}

bool UsesContainer(uint8_t model) {
  return FirmwareTransferOf(model) == FirmwareTransfer::kAreaContainer;
}

bool UsesBlockCommand(uint8_t model) {
  return FirmwareTransferOf(model) == FirmwareTransfer::kBlockCommand;
}

std::string ReleaseText(const TransferContext& context, int32_t release) {
  const std::string label = GetLabel(context.languageIndex, kLabelUpgradeTo);
  const uint8_t model = context.box.ModelCode;
  char text[160];
  // On such models release 123 shows as "12.3"; on others it shows as "123".
  if (ShowsReleaseInTenths(model)) {
    std::snprintf(text, sizeof text, "%s %d.%d", label.c_str(), release / 10, release % 10);
  } else {
    std::snprintf(text, sizeof text, "%s %d", label.c_str(), release);
  }
  return text;
}

// Block-command models open the transfer with a one-byte begin code. All other models select the
// model's firmware area. Either way, the result tells whether the box accepted the begin.
bool BeginTransfer(TransferContext& context) {
  if (UsesBlockCommand(context.box.ModelCode)) {
    const uint8_t begin = kFirmwareBegin;
    return context.link.SendCommand(kCmdBlockFirmware, &begin, 1, kFirmwareBeginTimeoutMs);
  }
  return SelectArea(context.link,
                    AreaNumber(AreaPurpose::Firmware, context.box.ModelCode, context.notices));
}

bool EndTransfer(TransferContext& context) {
  if (UsesBlockCommand(context.box.ModelCode)) {
    context.link.m_bTransferLamp = true;
    const uint8_t finish = kFirmwareFinish;
    return context.link.SendCommand(kCmdBlockFirmware, &finish, 1, kFirmwareFinishTimeoutMs);
  }
  return CommitArea(context.link);
}

void WriteAreaBytes(CXmit& link, const std::vector<uint8_t>& bytes) {
  WriteAreaData(link, bytes.data(), static_cast<uint16_t>(bytes.size()));
}

struct FirmwareSent {
  bool begun;  // the box accepted the begin: it may hold part of an image now
  bool ok;     // and everything after it
};

// Begin, header, blocks, checksum and end of one image. The checksum follows any begun
// transfer, even one whose block failed.
FirmwareSent SendFirmware(TransferContext& context, const FirmwareImage& image) {
  const uint8_t model = context.box.ModelCode;
  if (!BeginTransfer(context)) {
    return {false, false};
  }
  // Container models get the "PFZJ" header with the image size before any image byte.
  if (UsesContainer(model)) {
    WriteAreaBytes(context.link, FirmwareContainerHeader(static_cast<uint32_t>(image.size)));
  }
  context.strip.ShowStatusMessage(ReleaseText(context, image.release), kUpgradeTextMs, false);
  const uint8_t* bytes = image.image.data();
  const size_t size = image.image.size();
  // Block-command pieces carry their byte offset. Area writes carry none and rely on the order in
  // which they are sent.
  const PiecesSent sent = SendInPieces(
      bytes, size, UsesBlockCommand(model) ? kBulkBlockBytes : static_cast<size_t>(kAreaDataMax),
      context.host,
      [&](size_t offset, const uint8_t* piece, size_t n) {
        const auto count = static_cast<uint16_t>(n);
        return UsesBlockCommand(model)
                   ? context.link.SendBulkBlock(static_cast<uint32_t>(offset), piece, count)
                   : WriteAreaData(context.link, piece, count);
      },
      [&](size_t offset) {
        context.strip.SetProgress(static_cast<int32_t>(size), static_cast<int32_t>(offset));
      });
  // The trailer sums only the first sent.offset bytes, and it is written even after a failed
  // block.
  if (UsesContainer(model)) {
    WriteAreaBytes(context.link, FirmwareContainerTrailer(bytes, sent.offset));
  }
  // A transfer that was begun but failed still reports begun, so the caller restarts the box.
  if (!sent.ok) {
    return {true, false};
  }
  // The power-off warning goes up only once every block has gone through, just before the end is
  // sent.
  context.strip.ShowWarningSign(true);
  context.strip.ShowStatusMessage(GetLabel(context.languageIndex, kLabelDoNotPowerOff),
                                  kUpgradeTextMs, false);
  return {true, EndTransfer(context)};
}

void ShowBlocking(TransferContext& context, int labelId, int32_t durationMs) {
  context.strip.ShowStatusMessage(GetLabel(context.languageIndex, labelId), durationMs, true);
}

}  // namespace

std::vector<uint8_t> FirmwareContainerHeader(uint32_t size) {
  std::vector<uint8_t> header = {'P', 'F', 'Z', 'J'};
  PutLe32(header, size);
  return header;
}

std::vector<uint8_t> FirmwareContainerTrailer(const uint8_t* image, size_t n) {
  uint32_t sum = 0;
  for (size_t i = 0; i < n; ++i) {
    sum += image[i];
  }
  std::vector<uint8_t> trailer;
  PutLe32(trailer, sum);
  return trailer;
}

UpgradeResult UpgradeFirmware(TransferContext& context, UpgradeRun& run) {
  UpgradeResult result;
  UpgradeAttempt attempt(context, run);
  bool restartNeeded = UpdateHardwareImage(context, attempt) != 0;
  const FirmwareImage image =
      SelectFirmwareImage(PathFromUtf8(context.firmwareFolder), context.modelName, context.notices,
                          context.strip, context.languageIndex);
  const int32_t boxRelease = context.box.FirmwareVersion;
  // Either the run's own request or the page's process-wide one forces a write of an image that is
  // not newer.
  const bool forced = run.TakeReloadRequest() || FirmwareReloadRequested();
  // With box release 12, an image of release 12 is wanted only when forced; release 13 is wanted
  // without force.
  const bool wanted = image.release > boxRelease || forced;
  // A user who closed the window during the hardware image gets no firmware transfer.
  bool ok = !context.host.StopRequested();
  if (ok && attempt.ShouldWrite(image, kPartName, boxRelease, wanted, forced) &&
      attempt.PrepareWrite(image, boxRelease)) {
    TransferScope scope(context.link, context.host);
    const FirmwareSent sent = SendFirmware(context, image);
    ok = sent.ok;
    // A firmware transfer that was begun, even a failed one, needs a restart, as does an earlier
    // hardware image.
    restartNeeded = restartNeeded || sent.begun;
    context.strip.SetProgress(1, 0);
  }
  // Cleared whether or not anything was written, so one request serves one upgrade only.
  ClearFirmwareReloadRequest();
  result.backupPath = attempt.BackupPath();
  result.problem = attempt.Problem();
  if (!ok) {
    // "Rebooting..." alone would hide that the write failed. A user who is ending the
    // program is not kept waiting for texts.
    if (!context.host.StopRequested()) {
      ShowBlocking(context, kLabelWriteError, kWriteErrorMs);
      ShowBlocking(context, kLabelRebooting, kRebootingMs);
    }
    // The link is closed only when the box may hold part of an image; otherwise stopAttempt stays
    // false and the attempt may go on.
    if (restartNeeded) {
      context.link.ClosePort();
    }
    result.failed = true;
    result.stopAttempt = restartNeeded;
    return result;
  }
  if (restartNeeded) {
    // The restart's answer is not checked. The port is closed right after, and the caller is told
    // to wait kRestartWaitAttempts attempts.
    context.link.SendCommand(kCmdRestart, nullptr, 0, kRestartTimeoutMs);
    context.link.ClosePort();
    ShowBlocking(context, kLabelRebooting, kRebootingMs);
    result.restartWait = kRestartWaitAttempts;
    result.stopAttempt = true;
  }
  return result;
}
