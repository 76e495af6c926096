#include "platform/SerialPort.h"

#include <gtest/gtest.h>

#include "sim/BackgroundBox.h"

namespace {

TEST(SerialPortTest, OpenErrorsAreClassified) {
  EXPECT_EQ(OpenSerialPort("/dev/velmora-no-such-port").error, PortOpenError::Missing);
  EXPECT_EQ(OpenSerialPort("/etc/hostname").error, PortOpenError::NotATerminal);
}

TEST(SerialPortTest, SecondOpenOfAHeldPortIsBusyUntilReleased) {
  BackgroundBox box;
  ASSERT_TRUE(box.Start(SimOptions{}));
  PortOpenResult first = OpenSerialPort(box.Path());
  ASSERT_TRUE(first.port);
  EXPECT_EQ(OpenSerialPort(box.Path()).error, PortOpenError::Busy);
  first.port.reset();
  EXPECT_TRUE(OpenSerialPort(box.Path()).port);
}

TEST(SerialPortTest, ReadOnASilentLineReturnsNoByte) {
  SimOptions silent;
  silent.silentAfter = 0;
  BackgroundBox box;
  ASSERT_TRUE(box.Start(silent));
  PortOpenResult opened = OpenSerialPort(box.Path());
  ASSERT_TRUE(opened.port);
  EXPECT_EQ(opened.port->ReadByte(), -1);
}

TEST(SerialPortTest, BytesCrossTheLineUnchanged) {
  // Every byte value, including those a cooked terminal would act on, must pass through.
  BackgroundBox box;
  SimOptions echoing;
  echoing.echo = true;
  ASSERT_TRUE(box.Start(echoing));
  PortOpenResult opened = OpenSerialPort(box.Path());
  ASSERT_TRUE(opened.port);
  std::vector<uint8_t> payload;
  for (int b = 0; b < 256; ++b) {
    payload.push_back(static_cast<uint8_t>(b));
  }
  const auto frame = EncodeFrame(0x30, payload);
  ASSERT_TRUE(opened.port->Write(frame.data(), frame.size()));
  std::vector<uint8_t> back;
  for (int silentReads = 0; back.size() < frame.size() && silentReads < 2000;) {
    const int byte = opened.port->ReadByte();
    if (byte < 0) {
      ++silentReads;
    } else {
      back.push_back(static_cast<uint8_t>(byte));
    }
  }
  EXPECT_EQ(back, frame);
}

TEST(SerialPortTest, ErrorTextsNameTheRemedy) {
  EXPECT_NE(DescribePortOpenError(PortOpenError::Permission, EACCES).find("dialout"),
            std::string::npos);
  EXPECT_NE(DescribePortOpenError(PortOpenError::Busy, EBUSY).find("busy"), std::string::npos);
}

}  // namespace
