#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "link/CXmit.h"
#include "link/CommandCodes.h"
#include "platform/SerialPort.h"

// What the box told about itself in its last acceptable identify reply.
struct BoxIdentity {
  uint8_t ModelCode = 0;
  uint8_t FirmwareVersion = 0;
  uint8_t HardwareVersion = 0;  // 0 when the reply had fewer than 4 bytes
};

// Command 0x10. True when the box answered with an accepted model code and a firmware
// version other than 0. The values are stored whenever the model code is accepted, even
// when the firmware version 0 then fails the identification.
bool Identify(CXmit& link, BoxIdentity& identity);

// Where OpenLink finds ports and how it opens them; tests and the demo replace both.
struct PortSource {
  std::function<std::vector<std::string>()> list;
  std::function<PortOpenResult(const std::string&)> open = OpenSerialPort;
};

// A candidate that could not be opened, for the caller to explain.
struct PortProblem {
  std::string path;
  PortOpenError error;
  int systemError;
};

// Tries the candidate ports in order; the first whose box identifies itself stays open in
// the link and clears m_bLinkFailed, and its path goes to openedPort when given. Ports
// that cannot be opened are listed in problems when given. False when no box was found; no
// port is then open.
bool OpenLink(CXmit& link, BoxIdentity& identity, const PortSource& ports,
              std::vector<PortProblem>* problems = nullptr, std::string* openedPort = nullptr);
