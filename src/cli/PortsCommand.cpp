/*
 * Opens each candidate port once to print whether it is available or why it is skipped. Finding no
 * candidates is not an error and still exits with kExitDone.
 */
#include "cli/PortsCommand.h"

#include "cli/CliOutput.h"
#include "platform/PortList.h"

int RunPortsCommand(CliContext& context) {
  const std::vector<std::string> candidates = CandidatePorts(context.ports);
  if (candidates.empty()) {
    Out() << "no USB serial ports found" << std::endl;
    return kExitDone;
  }
  for (const auto& path : candidates) {
    const PortOpenResult opened = OpenSerialPort(path);
    Out() << path << "  "
          << (opened.port ? std::string("available")
                          : "skipped: " + DescribePortOpenError(opened.error, opened.systemError))
          << std::endl;
  }
  return kExitDone;
}
