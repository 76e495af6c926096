#pragma once

#include <string>
#include <vector>

// One value of the Windows registry's serial-port map: its name is the kernel device name of
// the port (\Device\USBSER000), its data the port name (COM5).
struct SerialCommEntry {
  std::string deviceName;
  std::string portName;
};

// The device paths (\\.\COM5) of the map's USB serial ports, in the map's order: the entries
// whose device name begins with \Device\USBSER, letter case counting. Other drivers' ports
// are never opened.
std::vector<std::string> UsbSerialPortsOf(const std::vector<SerialCommEntry>& map);
