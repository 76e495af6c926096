#pragma once

#include <string>
#include <vector>

// The system's USB serial ports in the order they are tried: on Linux the cdc_acm ttys by name
// (PosixSysfsPortList.h), on Windows the registry's serial-port map (SerialCommMap.h).
std::vector<std::string> ListUsbSerialPorts();

// The ports to try on each attempt: the explicit ones when any were given, else discovery.
std::vector<std::string> CandidatePorts(const std::vector<std::string>& explicitPorts);
