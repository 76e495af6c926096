/*
 * Uses the ports given explicitly as they are, else the discovered USB serial ports.
 */
#include "platform/PortList.h"

std::vector<std::string> CandidatePorts(const std::vector<std::string>& explicitPorts) {
  return explicitPorts.empty() ? ListUsbSerialPorts() : explicitPorts;
}
