/*
 * Two service commands for the command line: a request that the box program its HDMI EDID, and a
 * copy of the box's logs into a file. The log save takes the folder given or, failing that, the
 * log folder from the start-up values found in the chosen start folder. It checks that folder
 * before connecting, copies with progress shown on stderr, and reports the saved file's path or a
 * JSON summary.
 */
#include "cli/BoxServiceCommands.h"

#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/StartupValues.h"
#include "cli/CliOutput.h"
#include "cli/TerminalStrip.h"
#include "lang/AddedTexts.h"
#include "link/BoxCommands.h"
#include "platform/DesktopFolder.h"
#include "platform/Utf8Path.h"
#include "service/BoxLogs.h"
#include "service/TransferHost.h"

namespace {

// The folder the configurator's log button saves into.
bool LogFolder(const CliContext& context, std::string& folder) {
  std::string startFolder;
  std::string error;
  // ChooseStartFolder fills error when no start folder can be chosen; the caller turns false into
  // kExitUsage.
  if (!ChooseStartFolder(context.startFolder, startFolder, error)) {
    PrintError(error);
    return false;
  }
  folder = LoadStartupValues(startFolder, DesktopFolder()).LogFolder;
  return true;
}

nlohmann::json SaveJson(const BoxLogSave& save) {
  nlohmann::json logs = nlohmann::json::array();
  for (size_t k = 0; k < save.logs.size(); ++k) {
    const BoxFileFetch& log = save.logs[k];
    // Entries line up with kBoxLogNames by index; a size of zero or less is written as null, and
    // "complete" is false for a log whose copy broke off.
    logs.push_back({{"name", kBoxLogNames[k]},
                    {"size", log.size > 0 ? nlohmann::json(log.size) : nlohmann::json()},
                    {"saved", log.copied},
                    {"complete", !log.BrokeOff()}});
  }
  return {{"path", save.path.string()}, {"complete", save.BrokenLog() == nullptr}, {"logs", logs}};
}

}  // namespace

int RunEdidCommand(CliContext& context) {
  if (!context.Connect()) {
    return kExitNoBox;
  }
  if (!ProgramEdid(context.link)) {
    PrintError("the box did not take the EDID programming request");
    return kExitFailed;
  }
  PrintChange(context, "edid: the box is programming its HDMI EDID");
  return kExitDone;
}

int RunLogsSaveCommand(CliContext& context, const std::string& folder, bool json) {
  std::string target = folder;
  // The folder is checked before connecting, so a bad folder is refused without the box being
  // asked anything.
  if (target.empty() && !LogFolder(context, target)) {
    return kExitUsage;
  }
  std::error_code error;
  if (!std::filesystem::is_directory(target, error)) {
    PrintError(target + " is not a folder");
    return kExitUsage;
  }
  if (!context.Connect()) {
    return kExitNoBox;
  }
  // Boxes served at once save in a folder each: their logs would share a name otherwise.
  target = context.BoxPathIn(target);
  std::filesystem::create_directories(PathFromUtf8(target), error);
  // Progress goes to stderr and is drawn only on a terminal, leaving stdout for the path or the
  // JSON.
  TerminalStrip terminal(Err(), isatty(STDERR_FILENO) == 1);
  const BoxLogSave save = CopyBoxLogs(context.link, context.ProgressStrip(terminal),
                                      NoTransferHost(), target, PcLocalTime);
  terminal.Finish();
  // Nothing saved at all is a failure with its reason; a partial save is still reported below
  // before it fails.
  if (!save.Saved()) {
    PrintError(BoxLogSaveText(save, kCommandLineLanguage));
    return kExitFailed;
  }
  // The bare path is the line of a saved copy; an incomplete one is told on stderr alone.
  if (json) {
    Out() << SaveJson(save).dump(2) << std::endl;
  } else if (!save.BrokenLog()) {
    Out() << save.path.string() << std::endl;
  }
  if (save.BrokenLog()) {
    PrintError(BoxLogSaveText(save, kCommandLineLanguage));
    return kExitFailed;
  }
  return kExitDone;
}
