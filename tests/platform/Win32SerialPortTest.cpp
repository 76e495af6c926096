/*
 * Tests the Windows serial layer in two ways. ApplyLinkLineSettings, LinkTimeouts,
 * ClassifyOpenError and OpenSerialPort are tested on their own. The BoxPortTest fixture then takes
 * COM port names from the environment and runs against simulated boxes: busy ports, reopening, a
 * silent read, and a box identified through CXmit whose config record is read, written back and
 * read again unchanged.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "link/CXmit.h"
#include "link/Identify.h"
#include "platform/Win32LineSettings.h"
#include "record/ConfigExchange.h"

namespace {

// Starting from 9600 baud, 7 data bits, even parity and two stop bits, with every flow control
// setting on, only speed and frame become 115200 8N1.
TEST(Win32SerialPortTest, LineSettingsChangeOnlySpeedAndFrame) {
  DCB dcb{};
  dcb.DCBlength = sizeof(dcb);
  dcb.BaudRate = CBR_9600;
  dcb.ByteSize = 7;
  dcb.Parity = EVENPARITY;
  dcb.StopBits = TWOSTOPBITS;
  dcb.fOutxCtsFlow = TRUE;
  dcb.fRtsControl = RTS_CONTROL_HANDSHAKE;
  dcb.fDtrControl = DTR_CONTROL_ENABLE;
  dcb.fOutX = TRUE;
  ApplyLinkLineSettings(dcb);
  EXPECT_EQ(dcb.BaudRate, 115200u);
  EXPECT_EQ(dcb.ByteSize, 8);
  EXPECT_EQ(dcb.Parity, NOPARITY);
  EXPECT_EQ(dcb.StopBits, ONESTOPBIT);
  // Flow control stays as the port reported it.
  EXPECT_TRUE(dcb.fOutxCtsFlow);
  // The bit fields are compared as DWORD so that EXPECT_EQ compares like types with the int macro
  // values.
  EXPECT_EQ(dcb.fRtsControl, static_cast<DWORD>(RTS_CONTROL_HANDSHAKE));
  EXPECT_EQ(dcb.fDtrControl, static_cast<DWORD>(DTR_CONTROL_ENABLE));
  EXPECT_TRUE(dcb.fOutX);
}

TEST(Win32SerialPortTest, ReadsGiveUpAfterMillisecondsAndWritesAfterTheirLimit) {
  // Three sizes, including 0, show that the read timeouts do not depend on the count, while the
  // write limit follows WriteTimeLimitMs(n).
  for (const size_t n : {size_t{0}, size_t{3}, size_t{400}}) {
    const COMMTIMEOUTS t = LinkTimeouts(n);
    // Under COMMTIMEOUTS rules a one-byte read waits at most multiplier times bytes plus constant,
    // 1 times 1 plus 1, so 2 ms.
    EXPECT_EQ(t.ReadIntervalTimeout, 1u);
    EXPECT_EQ(t.ReadTotalTimeoutMultiplier, 1u);
    EXPECT_EQ(t.ReadTotalTimeoutConstant, 1u);
    // With the multiplier at 0, the write limit is the constant alone, whatever the byte count.
    EXPECT_EQ(t.WriteTotalTimeoutMultiplier, 0u);
    EXPECT_EQ(t.WriteTotalTimeoutConstant, static_cast<DWORD>(WriteTimeLimitMs(n))) << n;
  }
}

// Not-found codes map to Missing, and access, sharing and lock violations map to Busy. Any other
// code, such as ERROR_GEN_FAILURE, maps to Other.
TEST(Win32SerialPortTest, OpenErrorsAreClassified) {
  struct Case {
    DWORD error;
    PortOpenError kind;
  };
  const Case cases[] = {
      {ERROR_FILE_NOT_FOUND, PortOpenError::Missing},
      {ERROR_PATH_NOT_FOUND, PortOpenError::Missing},
      {ERROR_DEV_NOT_EXIST, PortOpenError::Missing},
      {ERROR_ACCESS_DENIED, PortOpenError::Busy},
      {ERROR_SHARING_VIOLATION, PortOpenError::Busy},
      {ERROR_LOCK_VIOLATION, PortOpenError::Busy},
      {ERROR_GEN_FAILURE, PortOpenError::Other},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClassifyOpenError(c.error), c.kind) << c.error;
  }
  EXPECT_EQ(OpenSerialPort("COM199").error, PortOpenError::Missing);
  // NUL opens as a device but is no serial line, so it is told apart from a missing port.
  EXPECT_EQ(OpenSerialPort("NUL").error, PortOpenError::NotATerminal);
}

// The test script links these COM ports of the wine prefix to simulated boxes: a free one, and
// one that a Linux program holds for exclusive use. (wine does not keep a second open of a COM
// port out by itself, as Windows does.)
std::string PortFromEnvironment(const char* name) {
  // An unset variable yields an empty name, which the fixture's SetUp or the test then rejects
  // with a message.
  const char* port = std::getenv(name);
  return port ? port : "";
}

class BoxPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(m_port.empty()) << "VELMORA_TEST_COM_PORT must name a COM port with a box";
  }
  const std::string m_port = PortFromEnvironment("VELMORA_TEST_COM_PORT");
};

TEST_F(BoxPortTest, HeldPortIsBusyByEitherName) {
  const std::string held = PortFromEnvironment("VELMORA_TEST_HELD_PORT");
  ASSERT_FALSE(held.empty()) << "VELMORA_TEST_HELD_PORT must name a COM port held elsewhere";
  EXPECT_EQ(OpenSerialPort(held).error, PortOpenError::Busy);
  // The "\\.\" device-namespace prefix must give the same Busy result as the bare name.
  EXPECT_EQ(OpenSerialPort("\\\\.\\" + held).error, PortOpenError::Busy);
}

TEST_F(BoxPortTest, PortOpensAgainOnceClosed) {
  // Each result is a temporary destroyed at the end of its statement, so the second open succeeds
  // only if the first one released the port.
  EXPECT_TRUE(OpenSerialPort(m_port).port);
  EXPECT_TRUE(OpenSerialPort("\\\\.\\" + m_port).port);
}

TEST_F(BoxPortTest, ReadOnASilentLineReturnsNoByteWithinMilliseconds) {
  PortOpenResult opened = OpenSerialPort(m_port);
  ASSERT_TRUE(opened.port);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(opened.port->ReadByte(), -1);
  // 200 ms leaves wide room above the 2 ms read limit that LinkTimeouts sets.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
}

TEST_F(BoxPortTest, TheBoxIdentifiesItselfOverThePort) {
  PortOpenResult opened = OpenSerialPort(m_port);
  ASSERT_TRUE(opened.port);
  CXmit link;
  // The port moves into the link, so opened.port is empty from here on.
  link.AttachPort(std::move(opened.port));
  BoxIdentity identity;
  ASSERT_TRUE(Identify(link, identity));
  EXPECT_NE(identity.ModelCode, 0);
  EXPECT_NE(identity.FirmwareVersion, 0);
  // The whole record comes back and goes out again, whatever its length.
  std::vector<uint8_t> record;
  ASSERT_TRUE(ReadConfigRecord(link, record));
  EXPECT_TRUE(WriteConfigRecord(link, record));
  std::vector<uint8_t> again;
  ASSERT_TRUE(ReadConfigRecord(link, again));
  EXPECT_EQ(again, record);
}

}  // namespace
