/*
 * Reads the chosen logo file from the logos folder and sends it to the box in one of two ways. One
 * way runs shell commands that mount a partition and put the file there; the other writes an area
 * in pieces and commits it. Confirm records only the first step the box did not confirm.
 * UploadLogo shows one status text, putting a file problem before a failed step. PutBoxFile
 * rereads the file itself and closes the remote file even after a failed send.
 */
#include "service/LogoUpload.h"

#include <system_error>

#include "lang/AddedTexts.h"
#include "link/BoxCommands.h"
#include "link/CommandCodes.h"
#include "link/ModelTable.h"
#include "platform/Utf8Path.h"
#include "platform/WholeFile.h"
#include "service/PieceTransfer.h"
#include "service/TransferScope.h"

namespace {

constexpr const char* kRemoteLogo = "/mnt/logo.dg1";
constexpr const char* kCopyConfigCommand = "cp /PX-91/current16.cfg /PX-91/default16.cfg";
constexpr const char* kMountCommand = "mount /dev/mmcblk0p1 /mnt";
constexpr const char* kUnmountCommand = "umount /mnt";
constexpr const char* kSyncCommand = "sync";

// Only a separator or a name of the folder itself or its parent can lead out of the folder;
// any other name, "my..logo.dg1" included, names an entry inside it.
bool LeavesFolder(const std::string& name) {
  // On a platform whose preferred separator is a backslash, a backslash counts as a separator too.
  const bool separator =
      name.find('/') != std::string::npos ||
      (std::filesystem::path::preferred_separator == '\\' && name.find('\\') != std::string::npos);
  return separator || name == "." || name == "..";
}

// Notes the first step the box did not confirm.
void Confirm(LogoResult& result, bool confirmed, const std::string& step) {
  // Only the first unconfirmed step is kept, so later failures do not hide the cause.
  if (!confirmed && result.failedStep.empty()) {
    result.failedStep = step;
  }
}

// One shell step of model 121; once the link is lost, later steps would only wait out their
// time-outs, so they are not sent.
void ShellStep(const LogoStep& step, LogoResult& result, const std::string& commandLine) {
  if (step.link.m_bLinkFailed) {
    Confirm(result, false, commandLine);
    return;
  }
  Confirm(result, RunShellCommand(step.link, commandLine), commandLine);
}

void UploadThroughShell(const LogoStep& step, const LogoFile& logo, LogoResult& result) {
  // The configuration copy runs even when the logo itself has a problem.
  ShellStep(step, result, kCopyConfigCommand);
  // Uses the file's own problem; shell models have no area size limit, so it equals
  // result.fileProblem here.
  if (logo.problem == LogoProblem::kNone) {
    ShellStep(step, result, kMountCommand);
    if (!step.link.m_bLinkFailed) {
      Confirm(result, PutBoxFile(step.link, logo.path, kRemoteLogo, step.host),
              std::string("the transfer of ") + kRemoteLogo);
    }
    // Unmount and sync run even after a failed transfer, so the mount is not left behind.
    ShellStep(step, result, kUnmountCommand);
    ShellStep(step, result, kSyncCommand);
  }
  // The box restarts at once, so its answer is not awaited as a confirmation.
  if (!step.link.m_bLinkFailed) {
    RestartBox(step.link);
  }
}

void UploadIntoArea(const LogoStep& step, const LogoFile& logo, LogoResult& result) {
  // The prelude goes out first, even for a file that will not be sent.
  SendLogoPrelude(step.link);
  if (result.fileProblem != LogoProblem::kNone) {
    return;
  }
  const uint16_t area = AreaNumber(AreaPurpose::Logo, step.modelCode, step.notices);
  const std::string areaText = "area " + std::to_string(area);
  Confirm(result, SelectArea(step.link, area), "the selection of " + areaText);
  // A refused selection ends the upload before any block is written.
  if (!result.failedStep.empty()) {
    return;
  }
  TransferScope scope(step.link, step.host);
  const PiecesSent sent =
      SendInPieces(logo.bytes.data(), logo.bytes.size(), kAreaDataMax, step.host,
                   [&](size_t, const uint8_t* piece, size_t n) {
                     return WriteAreaData(step.link, piece, static_cast<uint16_t>(n));
                   });
  Confirm(result, sent.ok, "a block of " + areaText);
  // Only a logo whose every block went through is committed.
  if (sent.ok) {
    Confirm(result, CommitArea(step.link), "the commit of " + areaText);
  }
}

}  // namespace

std::string LogoProblemText(LogoProblem problem, int languageIndex) {
  switch (problem) {
    case LogoProblem::kNone:
      return "";
    case LogoProblem::kOutsideFolder:
      return GetAddedText(languageIndex, AddedText::kLogoOutsideFolder);
    case LogoProblem::kNoName:
    // No name and a missing file share one text.
    case LogoProblem::kMissing:
      return GetAddedText(languageIndex, AddedText::kLogoMissing);
    case LogoProblem::kUnreadable:
      return GetAddedText(languageIndex, AddedText::kLogoUnreadable);
    case LogoProblem::kEmpty:
      return GetAddedText(languageIndex, AddedText::kLogoEmpty);
    case LogoProblem::kTooLarge:
      return GetAddedText(languageIndex, AddedText::kLogoTooLarge);
  }
  // Reached only by a value not listed above.
  return "";
}

LogoFile ReadLogoFile(const std::string& logosFolder, const std::string& logoName) {
  LogoFile logo;
  // An empty name means no logo was chosen; UploadLogo shows nothing for it.
  if (logoName.empty()) {
    logo.problem = LogoProblem::kNoName;
    return logo;
  }
  if (LeavesFolder(logoName)) {
    logo.problem = LogoProblem::kOutsideFolder;
    return logo;
  }
  // Both names arrive as UTF-8 and are converted before they are joined.
  logo.path = PathFromUtf8(logosFolder) / PathFromUtf8(logoName);
  WholeFileRead read = ReadWholeFile(logo.path, kShellLogoLimit);
  switch (read.outcome) {
    case FileReadOutcome::kRead:
      // A zero-byte file is read but refused as kEmpty.
      logo.problem = read.bytes.empty() ? LogoProblem::kEmpty : LogoProblem::kNone;
      logo.bytes = std::move(read.bytes);
      break;
    case FileReadOutcome::kNotRegular:
      // A folder or device of that name counts as missing.
      logo.problem = LogoProblem::kMissing;
      break;
    case FileReadOutcome::kTooLong:
      logo.problem = LogoProblem::kTooLarge;
      break;
    case FileReadOutcome::kFailed:
      // A name that leads nowhere is a missing logo, as a folder of that name is.
      std::error_code error;
      logo.problem = std::filesystem::exists(logo.path, error) ? LogoProblem::kUnreadable
                                                               : LogoProblem::kMissing;
      break;
  }
  return logo;
}

LogoProblem LogoSizeProblem(size_t size, uint8_t modelCode) {
  // Only area models are limited here, and a logo of exactly kAreaLogoLimit bytes is already too
  // large. Shell models are held to kShellLogoLimit while the file is read.
  return LogoTransferOf(modelCode) == LogoTransfer::kArea && size >= kAreaLogoLimit
             ? LogoProblem::kTooLarge
             : LogoProblem::kNone;
}

LogoResult UploadLogo(const LogoStep& step) {
  const LogoFile logo = ReadLogoFile(step.logosFolder, step.logoName);
  LogoResult result;
  // A read problem wins over a size problem; the size is judged only for a file that was read
  // whole.
  result.fileProblem = logo.problem != LogoProblem::kNone
                           ? logo.problem
                           : LogoSizeProblem(logo.bytes.size(), step.modelCode);
  if (LogoTransferOf(step.modelCode) == LogoTransfer::kShellAndFiles) {
    UploadThroughShell(step, logo, result);
  } else {
    UploadIntoArea(step, logo, result);
  }
  // No logo chosen is no fault; anything else that kept the logo from the box is said.
  if (result.fileProblem != LogoProblem::kNone && result.fileProblem != LogoProblem::kNoName) {
    step.strip.ShowStatusMessage(LogoProblemText(result.fileProblem, step.languageIndex),
                                 kLogoTextMs, false);
  } else if (!result.failedStep.empty()) {
    // Also reached when no logo was named but a shell step failed.
    step.strip.ShowStatusMessage(GetAddedText(step.languageIndex, AddedText::kLogoNotWritten),
                                 kLogoTextMs, false);
  }
  return result;
}

bool PutBoxFile(CXmit& link, const std::filesystem::path& localPath, const std::string& remoteName,
                TransferHost& host) {
  const WholeFileRead read = ReadWholeFile(localPath, kShellLogoLimit);
  // An unreadable or empty file fails before the box is asked to open anything.
  if (read.outcome != FileReadOutcome::kRead || read.bytes.empty()) {
    return false;
  }
  if (!OpenBoxFileWrite(link, remoteName)) {
    return false;
  }
  bool sent = false;
  {
    TransferScope scope(link, host);
    sent = SendInPieces(read.bytes.data(), read.bytes.size(), kFileAppendMax, host,
                        [&](size_t, const uint8_t* piece, size_t n) {
                          return AppendBoxFile(link, piece, static_cast<uint16_t>(n));
                        })
               .ok;
  }
  // The box keeps the file only once it has closed it.
  const bool closed = CloseBoxFile(link);
  // The close is asked for even after a failed send; only both together count as success.
  return sent && closed;
}
