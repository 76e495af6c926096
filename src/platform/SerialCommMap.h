#pragma once

#include <string>
#include <vector>

// One value of the Windows registry's serial-port map: its name is the kernel device name of
// the port (\Device\USBSER000), its data the port name (COM5).
struct SerialCommEntry {
  std::string deviceName;
  std::string portName;
};

// The names (COM5) of the map's USB serial ports, in the map's order, as the user knows them
// and as a port given on the command line is named; opening one adds the device prefix
// (\\.\COM5) that ports above COM9 need. The entries are those whose device name begins
// with \Device\USBSER, letter case counting. Other drivers' ports are never opened.
std::vector<std::string> UsbSerialPortsOf(const std::vector<SerialCommEntry>& map);
