/*
 * Lists USB serial ports by finding the sysfs tty entries whose device driver link ends in
 * cdc_acm, then sorting the names and joining each one to the device folder.
 */
#include "platform/PosixSysfsPortList.h"
#include "platform/PortList.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsbSerialDriver = "cdc_acm";

bool HasUsbSerialDriver(const fs::path& ttyEntry) {
  std::error_code ec;
  const fs::path driver = fs::read_symlink(ttyEntry / "device" / "driver", ec);
  return !ec && driver.filename() == kUsbSerialDriver;
}

}  // namespace

std::vector<std::string> ListUsbSerialPorts(const std::string& sysClassTty,
                                            const std::string& devFolder) {
  std::vector<std::string> names;
  std::error_code ec;
  // A missing class folder leaves the iterator at its end, so the list comes back empty.
  for (const auto& entry : fs::directory_iterator(sysClassTty, ec)) {
    if (HasUsbSerialDriver(entry.path())) {
      names.push_back(entry.path().filename().string());
    }
  }
  // The sort is by plain text, so ttyACM10 comes before ttyACM2.
  std::sort(names.begin(), names.end());
  std::vector<std::string> ports;
  for (const auto& name : names) {
    ports.push_back((fs::path(devFolder) / name).string());
  }
  return ports;
}

std::vector<std::string> ListUsbSerialPorts() {
  return ListUsbSerialPorts("/sys/class/tty", "/dev");
}
