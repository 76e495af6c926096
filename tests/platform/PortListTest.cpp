/*
 * Tests port discovery over a temporary folder laid out like sysfs: only terminals whose
 * device/driver link leads to a cdc_acm driver folder are kept, named under the given device
 * folder and sorted by name. A missing folder gives no ports, and ports handed to CandidatePorts
 * come back as given.
 */
#include "platform/PosixSysfsPortList.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/PortList.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// A folder laid out like /sys/class/tty: one entry per terminal, its device/driver link
// pointing at the driver's folder.
class PortListTest : public ::testing::Test {
 protected:
  void AddTty(const std::string& name, const std::string& driver) {
    const fs::path device = sys.Path() / "tty" / name / "device";
    fs::create_directories(device);
    // An empty driver name leaves the device folder without a driver link, as tty1 has below.
    if (!driver.empty()) {
      const fs::path driverFolder = sys.Path() / "bus" / "drivers" / driver;
      fs::create_directories(driverFolder);
      fs::create_directory_symlink(driverFolder, device / "driver");
    }
  }
  std::vector<std::string> List() {
    return ListUsbSerialPorts((sys.Path() / "tty").string(), "/dev");
  }

  TempFolder sys;
};

TEST_F(PortListTest, KeepsOnlyUsbSerialClassPortsInNameOrder) {
  AddTty("ttyACM1", "cdc_acm");
  AddTty("ttyS0", "serial8250");
  AddTty("ttyUSB0", "ftdi_sio");
  AddTty("ttyACM0", "cdc_acm");
  AddTty("tty1", "");
  // ttyS0 and ttyUSB0 have other drivers and are dropped; ttyACM0 comes first though added after
  // ttyACM1.
  EXPECT_EQ(List(), (std::vector<std::string>{"/dev/ttyACM0", "/dev/ttyACM1"}));
}

TEST_F(PortListTest, MissingFolderGivesNoPorts) {
  EXPECT_TRUE(ListUsbSerialPorts((sys.Path() / "absent").string(), "/dev").empty());
}

TEST(CandidatePortsTest, ExplicitPortsReplaceDiscovery) {
  const std::vector<std::string> given = {"/dev/pts/7", "/dev/ttyUSB3"};
  EXPECT_EQ(CandidatePorts(given), given);
}

}  // namespace
