#include "cli/PlayerCommands.h"

#include "cli/BoxConfigEdit.h"
#include "config/ModelRules.h"
#include "link/CommandCodes.h"

namespace {

int WritePlayFile(CliContext& context, const std::string& playFile) {
  const uint8_t model = context.identity.ModelCode;
  if (UsesMultiModeLayout(model)) {
    PrintError("model " + std::to_string(model) + " keeps no play file");
    return kExitUsage;
  }
  DeviceConfig held;
  return EditBoxConfig(
      context,
      [&](DeviceConfig& config) {
        config.PlayFileName = playFile;
        return kExitDone;
      },
      held);
}

}  // namespace

int RunPlayerCommand(CliContext& context, uint8_t action, const std::string& playFile) {
  if (!context.Connect()) {
    return kExitNoBox;
  }
  if (!playFile.empty()) {
    if (const int rc = WritePlayFile(context, playFile); rc != kExitDone) {
      return rc;
    }
  }
  if (!context.link.SendCommand(kCmdPlayerAction, &action, 1, kPlayerActionTimeoutMs)) {
    PrintError("the box did not take the request");
    return kExitFailed;
  }
  return kExitDone;
}
