#include "cli/ImageCommands.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/StartupValues.h"
#include "cli/CliOutput.h"
#include "cli/TerminalStrip.h"
#include "lang/AddedTexts.h"
#include "link/ModelTable.h"
#include "platform/Utf8Path.h"
#include "service/FirmwareImageFile.h"
#include "service/FirmwareUpgrade.h"
#include "service/LogoUpload.h"

namespace {

// A restarted box is silent for a few seconds; one that is not back after this has a
// problem the user must look at.
constexpr int kComeBackAttempts = 60;
constexpr auto kAttemptPeriod = std::chrono::seconds(1);
// An upgrade round that restarts the box is followed by another, as the window's connection
// cycle does; it finds nothing newer unless a second image was waiting.
constexpr int kMaxRounds = 3;

std::string Versions(const BoxIdentity& box, StderrNotices& notices) {
  return ModelName(box.ModelCode, notices) + " (model " + std::to_string(box.ModelCode) +
         "), firmware " + std::to_string(box.FirmwareVersion) + ", hardware " +
         std::to_string(box.HardwareVersion);
}

// Only the restarted box is waited for: on its own port, and it must still be of its model.
// Another box that answers meanwhile, on another port or in its place, is never written.
bool WaitForBox(CliContext& context, StderrNotices& notices) {
  const uint8_t model = context.identity.ModelCode;
  const std::string port = context.connectedPort;
  context.ports = {port};
  Out() << "waiting for the box to restart..." << std::endl;
  for (int attempt = 0; attempt < kComeBackAttempts; ++attempt) {
    std::this_thread::sleep_for(kAttemptPeriod);
    if (!context.Connect(true)) {
      continue;
    }
    if (context.identity.ModelCode == model) {
      return true;
    }
    context.link.ClosePort();
    PrintError("after the restart " + port + " answered as " + Versions(context.identity, notices) +
               ", not the " + ModelName(model, notices) + " that was upgraded; it was left alone");
    return false;
  }
  PrintError("the box did not come back on " + port + " after its restart");
  return false;
}

// Exit code and line for what kept an upgrade round from its end; kExitDone when nothing did.
// Images refused by their check and writes that did not take were shown as they were found.
int RoundFailure(const UpgradeResult& result) {
  switch (result.problem) {
    case UpgradeProblem::NoBackup:
      PrintError(
          "nothing was written: the configuration backup failed (--no-backup upgrades "
          "without one)");
      return kExitFailed;
    case UpgradeProblem::ImageRefused:
    case UpgradeProblem::NotTaken:
      return kExitFailed;
    case UpgradeProblem::None:
      break;
  }
  if (result.failed) {
    PrintError("the box refused the transfer or a block failed");
    return kExitFailed;
  }
  return kExitDone;
}

}  // namespace

int RunUpgradeCommand(CliContext& context, const std::string& firmwareFolder, bool force,
                      bool noBackup) {
  std::string startFolder;
  std::string error;
  if (!ChooseStartFolder(context.startFolder, startFolder, error)) {
    PrintError(error);
    return kExitUsage;
  }
  const std::string folder =
      firmwareFolder.empty() ? PathToUtf8(PathFromUtf8(startFolder) / "firmware") : firmwareFolder;
  // The family is known only once the box has answered, so every entry named as an image is
  // judged before the box is asked anything.
  const std::string imageProblem = FirmwareFolderProblem(PathFromUtf8(folder));
  if (!imageProblem.empty()) {
    PrintError(imageProblem);
    return kExitUsage;
  }
  if (!context.Connect()) {
    return kExitNoBox;
  }
  StderrNotices notices;
  TerminalStrip terminal(Out(), isatty(STDOUT_FILENO) != 0);
  StatusStrip& strip = context.ProgressStrip(terminal);
  context.link.SetStatusStrip(&strip);
  Out() << "before: " << Versions(context.identity, notices) << std::endl;
  UpgradeRun run(noBackup ? BackupPolicy::Skipped : BackupPolicy::Required);
  run.SetBoxTag(context.boxTag);
  if (force) {
    run.RequestReload();
  }
  bool wrote = false;
  for (int round = 0; round < kMaxRounds; ++round) {
    const uint8_t model = context.identity.ModelCode;
    TransferContext transfer{context.link,
                             context.identity,
                             notices,
                             strip,
                             NoTransferHost(),
                             0,
                             folder,
                             startFolder,
                             ModelName(model, notices),
                             HardwareFamilyName(model),
                             context.connectedPort};
    const UpgradeResult result = UpgradeFirmware(transfer, run);
    const int failure = RoundFailure(result);
    if (failure != kExitDone) {
      return failure;
    }
    if (!result.stopAttempt) {
      break;
    }
    wrote = true;
    if (!WaitForBox(context, notices)) {
      return kExitFailed;
    }
  }
  if (!wrote) {
    Out() << "nothing newer in " << folder << std::endl;
  }
  Out() << "after: " << Versions(context.identity, notices) << std::endl;
  return kExitDone;
}

int RunLogoUploadCommand(CliContext& context, const std::string& file) {
  const std::filesystem::path path = PathFromUtf8(file);
  std::error_code error;
  const std::string folder = PathToUtf8(std::filesystem::absolute(path, error).parent_path());
  const std::string name = PathToUtf8(path.filename());
  // Everything that can be known of the file is checked before the box is asked anything.
  const LogoFile logo = ReadLogoFile(folder, name);
  if (logo.problem != LogoProblem::kNone) {
    PrintError(LogoProblemText(logo.problem, kCommandLineLanguage) + ": " + file);
    return kExitUsage;
  }
  if (!context.Connect()) {
    return kExitNoBox;
  }
  const uint8_t model = context.identity.ModelCode;
  if (LogoSizeProblem(logo.bytes.size(), model) != LogoProblem::kNone) {
    PrintError(LogoProblemText(LogoProblem::kTooLarge, kCommandLineLanguage) + ": " + file +
               " holds " + std::to_string(logo.bytes.size()) + " bytes; model " +
               std::to_string(model) + " takes at most " + std::to_string(kAreaLogoLimit - 1));
    return kExitUsage;
  }
  StderrNotices notices;
  TerminalStrip terminal(Out(), isatty(STDOUT_FILENO) != 0);
  StatusStrip& strip = context.ProgressStrip(terminal);
  const LogoStep step{context.link, model, folder,           name,
                      notices,      strip, NoTransferHost(), kCommandLineLanguage};
  const LogoResult result = UploadLogo(step);
  if (result.fileProblem != LogoProblem::kNone) {
    PrintError(LogoProblemText(result.fileProblem, kCommandLineLanguage) + ": " + file);
    return kExitUsage;
  }
  if (!result.Written()) {
    PrintError("the box did not take the logo: " + result.failedStep + " failed");
    return kExitFailed;
  }
  PrintChange(context, "logo written to the box");
  return kExitDone;
}
