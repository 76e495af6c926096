/*
 * Asks the box who it is over an open link, and walks the candidate ports until one box answers.
 * OpenLink attaches each port that opens and runs Identify on it. It keeps the first port that
 * identifies and clears the link's failure flag, or closes the port before trying the next.
 */
#include "link/Identify.h"

#include "link/ModelTable.h"

bool Identify(CXmit& link, BoxIdentity& identity) {
  if (!link.SendCommand(kCmdIdentify, nullptr, 0, kIdentifyTimeoutMs)) {
    return false;
  }
  // An accepted reply carries at least the model code and firmware version; a shorter one
  // cannot identify a box.
  if (link.m_nReplyLen < 2 || !IsKnownModelCode(link.m_abReply[0])) {
    return false;
  }
  identity.ModelCode = link.m_abReply[0];
  identity.FirmwareVersion = link.m_abReply[1];
  // Byte 2 of the reply is never read; the hardware version comes from byte 3, and only when the
  // reply has at least four bytes.
  identity.HardwareVersion = link.m_nReplyLen >= 4 ? link.m_abReply[3] : 0;
  return identity.FirmwareVersion != 0;
}

bool OpenLink(CXmit& link, BoxIdentity& identity, const PortSource& ports,
              std::vector<PortProblem>* problems, std::string* openedPort) {
  for (const std::string& path : ports.list()) {
    PortOpenResult opened = ports.open(path);
    if (!opened.port) {
      if (problems) {
        problems->push_back({path, opened.error, opened.systemError});
      }
      continue;
    }
    link.AttachPort(std::move(opened.port));
    if (Identify(link, identity)) {
      link.m_bLinkFailed = false;
      if (openedPort) {
        *openedPort = path;
      }
      return true;
    }
    link.ClosePort();
  }
  return false;
}
