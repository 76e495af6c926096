/*
 * Connects to a box and prints the identity it reported (port, model code and name, firmware and
 * hardware versions), either as an indented JSON object or as aligned text lines.
 */
#include "cli/IdentifyCommand.h"

#include <nlohmann/json.hpp>

#include "cli/CliOutput.h"
#include "link/ModelTable.h"

int RunIdentifyCommand(CliContext& context, bool json) {
  if (!context.Connect()) {
    return kExitNoBox;
  }
  const BoxIdentity& id = context.identity;
  StderrNotices notices;
  const std::string name = ModelName(id.ModelCode, notices);
  if (json) {
    nlohmann::json out = {{"port", context.connectedPort},
                          {"model", id.ModelCode},
                          {"name", name},
                          {"firmware", id.FirmwareVersion},
                          {"hardware", id.HardwareVersion}};
    Out() << out.dump(2) << std::endl;
  } else {
    // int{} makes the uint8_t codes print as numbers rather than as characters.
    Out() << "port     " << context.connectedPort << "\n"
          << "model    " << int{id.ModelCode} << " " << name << "\n"
          << "firmware " << int{id.FirmwareVersion} << "\n"
          << "hardware " << int{id.HardwareVersion} << std::endl;
  }
  return kExitDone;
}
