/*
 * Checks in a table that UsbSerialPortsOf keeps the port of each entry whose device name starts,
 * letter case included, with the fourteen characters \Device\USBSER, drops every other entry, and
 * keeps the map's order. Each case prints its reason when it fails.
 */
#include "platform/SerialCommMap.h"

#include <gtest/gtest.h>

namespace {

struct MapCase {
  const char* why;
  std::vector<SerialCommEntry> map;  // in the registry's order
  std::vector<std::string> ports;
};

// \Device\USBSE0 matches only thirteen characters before its 0, so COM4 is dropped, while the bare
// prefix and USBSERIAL7 both match.
const MapCase kMapCases[] = {
    {"a USB serial port is named as the user knows it, without the device prefix",
     {{"\\Device\\USBSER000", "COM7"}},
     {"COM7"}},
    {"built-in and other drivers' ports are never opened",
     {{"\\Device\\Serial0", "COM1"}, {"\\Device\\USBSER000", "COM5"}, {"\\Device\\VCP0", "COM6"}},
     {"COM5"}},
    {"the prefix is compared with its letter case",
     {{"\\device\\usbser000", "COM3"}, {"\\DEVICE\\USBSER001", "COM4"}},
     {}},
    {"the registry's order is kept, not the names' order",
     {{"\\Device\\USBSER001", "COM9"},
      {"\\Device\\USBSER000", "COM3"},
      {"\\Device\\USBSER002", "COM12"}},
     {"COM9", "COM3", "COM12"}},
    {"only the first fourteen characters count",
     {{"\\Device\\USBSER", "COM2"}, {"\\Device\\USBSERIAL7", "COM8"}, {"\\Device\\USBSE0", "COM4"}},
     {"COM2", "COM8"}},
    {"the prefix must start the name", {{"x\\Device\\USBSER000", "COM3"}}, {}},
    {"an empty map has no ports", {}, {}},
};

TEST(SerialCommMapTest, KeepsTheUsbSerialPortsInTheRegistrysOrder) {
  for (const auto& c : kMapCases) {
    EXPECT_EQ(UsbSerialPortsOf(c.map), c.ports) << c.why;
  }
}

}  // namespace
