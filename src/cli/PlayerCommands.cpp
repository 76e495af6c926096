#include "cli/PlayerCommands.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "cli/BoxConfigEdit.h"
#include "cli/BoxStatusQuery.h"
#include "link/CommandCodes.h"
#include "link/ModelTable.h"
#include "record/WriteCorrections.h"

namespace {

// Every write ends the play file in ".ts", so a listed "NEWS.TS" can only ever be asked for
// as "NEWS.ts": names are matched without regard to case.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

bool Lists(const DeviceStatus& status, const std::string& name) {
  return status.FileListPresent &&
         std::any_of(status.FileNames.begin(), status.FileNames.end(),
                     [&](const std::string& listed) { return SameNameIgnoringCase(listed, name); });
}

std::string NotListedText(const DeviceStatus& status, const std::string& typed,
                          const std::string& played) {
  if (!status.FileListPresent) {
    return "the box gives no file list to find \"" + typed + "\" in";
  }
  std::string text = !Lists(status, typed) ? "the box does not list \"" + typed + "\""
                                           : "\"" + typed + "\" would be played as \"" + played +
                                                 "\", which the box does not list";
  if (status.FileNames.empty()) {
    return text + "; it lists no files";
  }
  text += "; its files:";
  for (const std::string& name : status.FileNames) {
    text += "\n  " + name;
  }
  return text;
}

// The write shortens the typed name to the box's play-file form, which may name another
// file: both the name asked for and the one the box will be given must be listed.
int CheckPlayFileListed(CliContext& context, const std::string& typed) {
  DeviceStatus status;
  if (!QueryBoxStatus(context, status)) {
    return kExitFailed;
  }
  const std::string played = NormalisePlayFileName(typed);
  if (Lists(status, typed) && Lists(status, played)) {
    return kExitDone;
  }
  PrintError(NotListedText(status, typed, played) + "\ngive --force to play it anyway");
  return kExitUsage;
}

// What the box does once it took the action.
std::string ActionDone(uint8_t action, const std::string& playFile) {
  switch (action) {
    case kPlayAction:
      return "play: the box is playing " + (playFile.empty() ? "its play file" : playFile);
    case kRecordAction:
      return "record: the box is recording";
    default:
      return "stop: the box has stopped playing and recording";
  }
}

int WritePlayFile(CliContext& context, const std::string& playFile, bool force,
                  std::string& played) {
  const uint8_t model = context.identity.ModelCode;
  if (UsesMultiModeLayout(model)) {
    PrintError("model " + std::to_string(model) + " keeps no play file");
    return kExitUsage;
  }
  if (!force) {
    if (const int rc = CheckPlayFileListed(context, playFile); rc != kExitDone) {
      return rc;
    }
  }
  DeviceConfig held;
  const int rc = EditBoxConfig(
      context,
      [&](DeviceConfig& config) {
        config.PlayFileName = playFile;
        return kExitDone;
      },
      held);
  played = held.PlayFileName;
  return rc;
}

}  // namespace

int RunPlayerCommand(CliContext& context, uint8_t action, const std::string& playFile, bool force) {
  if (!context.Connect()) {
    return kExitNoBox;
  }
  std::string played;
  if (!playFile.empty()) {
    if (const int rc = WritePlayFile(context, playFile, force, played); rc != kExitDone) {
      return rc;
    }
  } else if (action == kPlayAction && !context.quiet &&
             !UsesMultiModeLayout(context.identity.ModelCode)) {
    // Only to name the file in the line that says what the box plays.
    std::vector<uint8_t> record;
    DeviceConfig config;
    if (ReadBoxConfig(context, record, config)) {
      played = config.PlayFileName;
    }
  }
  if (!context.link.SendCommand(kCmdPlayerAction, &action, 1, kPlayerActionTimeoutMs)) {
    PrintError("the box did not take the request");
    return kExitFailed;
  }
  PrintChange(context, ActionDone(action, played));
  return kExitDone;
}
