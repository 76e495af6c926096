/*
 * Picks from the registry's serial-port map the port names whose kernel device name begins with
 * the USB serial driver's prefix.
 */
#include "platform/SerialCommMap.h"

#include <string_view>

namespace {

constexpr std::string_view kUsbSerialDevice = "\\Device\\USBSER";

}  // namespace

std::vector<std::string> UsbSerialPortsOf(const std::vector<SerialCommEntry>& map) {
  std::vector<std::string> ports;
  for (const auto& entry : map) {
    if (entry.deviceName.starts_with(kUsbSerialDevice)) {
      ports.push_back(entry.portName);
    }
  }
  return ports;
}
