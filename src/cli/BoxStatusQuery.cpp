/*
 * Asks the connected box for its status and parses the reply by the box's model code into status;
 * a failed send or parse prints one message and returns false.
 */
#include "cli/BoxStatusQuery.h"

#include "link/CommandCodes.h"

bool QueryBoxStatus(CliContext& context, DeviceStatus& status) {
  StderrNotices notices;
  if (!context.link.SendCommand(kCmdReadStatus, nullptr, 0, kReadStatusTimeoutMs) ||
      !ParseStatusRecord(context.link.m_abReply.data(),
                         static_cast<size_t>(context.link.m_nReplyLen), context.identity.ModelCode,
                         notices, status)) {
    PrintError("the box did not give a readable status");
    return false;
  }
  return true;
}
