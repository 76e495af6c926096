/*
 * Tests ReadSerialCommMap against a scratch key under HKEY_CURRENT_USER, filled with REG_SZ values
 * whose names are device names and whose data are port names. SetUp creates the key and TearDown
 * deletes it, so each test starts empty. The reader must pair each name with its own port, pass
 * over values too long for its buffers, give UTF-8 text, stop a port name at its first null, and
 * give nothing for a missing key.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Win32RegistrySerialComm.h"

namespace {

// A key of its own under the user's hive stands in for the system's map, which only the
// serial drivers write.
class RegistryPortListTest : public ::testing::Test {
 protected:
  // The process id in the path keeps test processes running side by side from sharing one key.
  const std::wstring m_path =
      L"Software\\VelmoraTest\\SERIALCOMM" + std::to_wstring(GetCurrentProcessId());
  HKEY m_key = nullptr;

  void SetUp() override {
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, m_path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &m_key, nullptr),
              ERROR_SUCCESS);
  }
  void TearDown() override {
    RegCloseKey(m_key);
    RegDeleteKeyW(HKEY_CURRENT_USER, m_path.c_str());
  }
  void SetString(const std::wstring& name, const std::wstring& data) {
    // The size counts the terminating null, in bytes: "COM7" is stored as (4 + 1) × 2 = 10 bytes.
    ASSERT_EQ(
        RegSetValueExW(m_key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                       static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t))),
        ERROR_SUCCESS);
  }
  std::optional<std::vector<SerialCommEntry>> Read() {
    return ReadSerialCommMap(HKEY_CURRENT_USER, m_path.c_str());
  }
};

TEST_F(RegistryPortListTest, ValuesComeAsNameAndPortInTheRegistrysOrder) {
  SetString(L"\\Device\\Serial0", L"COM1");
  SetString(L"\\Device\\USBSER000", L"COM7");
  SetString(L"\\Device\\USBSER001", L"COM12");
  const auto map = Read();
  ASSERT_TRUE(map);
  ASSERT_EQ(map->size(), 3u);
  // The registry decides the order; whatever it is, each name keeps its own port.
  for (const auto& entry : *map) {
    if (entry.deviceName == "\\Device\\Serial0") {
      EXPECT_EQ(entry.portName, "COM1");
    } else if (entry.deviceName == "\\Device\\USBSER000") {
      EXPECT_EQ(entry.portName, "COM7");
    } else {
      EXPECT_EQ(entry.deviceName, "\\Device\\USBSER001");
      EXPECT_EQ(entry.portName, "COM12");
    }
  }
}

TEST_F(RegistryPortListTest, ValuesTooLongForTheBuffersArePassedOver) {
  SetString(L"\\Device\\USBSER000", L"COM3");
  // A name 600 characters longer and a 1100-digit port are both too long, so only COM3 and COM6
  // come back, and the values after a skipped one are still read.
  SetString(L"\\Device\\USBSER001" + std::wstring(600, L'x'), L"COM4");
  SetString(L"\\Device\\USBSER002", std::wstring(1100, L'5'));
  SetString(L"\\Device\\USBSER003", L"COM6");
  const auto map = Read();
  ASSERT_TRUE(map);
  std::vector<std::string> ports;
  for (const auto& entry : *map) {
    ports.push_back(entry.portName);
  }
  EXPECT_EQ(ports, (std::vector<std::string>{"COM3", "COM6"}));
}

TEST_F(RegistryPortListTest, NamesAndPortsOutsideAsciiArriveAsUtf8) {
  // U+00C9 and U+65E5 take two and three UTF-8 bytes; U+1F4FA lies outside the 16-bit plane, so it
  // is a surrogate pair in the registry and four bytes in UTF-8.
  SetString(L"\\Device\\USBSER\u00C9\u65E5", L"COM\U0001F4FA");
  const auto map = Read();
  ASSERT_TRUE(map);
  ASSERT_EQ(map->size(), 1u);
  EXPECT_EQ(map->front().deviceName, "\\Device\\USBSER\xC3\x89\xE6\x97\xA5");
  EXPECT_EQ(map->front().portName, "COM\xF0\x9F\x93\xBA");
}

TEST_F(RegistryPortListTest, PortNamesAreTakenUpToTheirNull) {
  // The literal holds an inner null, and sizeof covers the whole array with both nulls, so the
  // stored data runs on past "COM8" to "junk".
  const wchar_t data[] = L"COM8\0junk";
  ASSERT_EQ(RegSetValueExW(m_key, L"\\Device\\USBSER000", 0, REG_SZ,
                           reinterpret_cast<const BYTE*>(data), sizeof(data)),
            ERROR_SUCCESS);
  const auto map = Read();
  ASSERT_TRUE(map);
  ASSERT_EQ(map->size(), 1u);
  EXPECT_EQ(map->front().portName, "COM8");
}

// No fixture here, so the key is never created and the reader returns an empty optional.
TEST(RegistryPortListMissingKeyTest, MissingKeyGivesNothing) {
  EXPECT_FALSE(ReadSerialCommMap(HKEY_CURRENT_USER, L"Software\\VelmoraTest\\NoSuchKey"));
}

}  // namespace
