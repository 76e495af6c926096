/*
 * Tests OpenSerialPort and the port it returns against simulated boxes and a stalled line: open
 * errors are sorted into kinds, a held port is busy until released, a silent line reads as -1, all
 * 256 byte values pass unchanged, and a write to a full line waits for room but gives up after a
 * limit of the line time plus one second.
 */
#include "platform/SerialPort.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "sim/BackgroundBox.h"
#include "support/StalledLine.h"
#include "support/Watchdog.h"

namespace {

TEST(SerialPortTest, OpenErrorsAreClassified) {
  EXPECT_EQ(OpenSerialPort("/dev/velmora-no-such-port").error, PortOpenError::Missing);
  // This path exists but is a regular file, not a terminal.
  EXPECT_EQ(OpenSerialPort("/etc/hostname").error, PortOpenError::NotATerminal);
}

TEST(SerialPortTest, SecondOpenOfAHeldPortIsBusyUntilReleased) {
  BackgroundBox box;
  ASSERT_TRUE(box.Start(SimOptions{}));
  PortOpenResult first = OpenSerialPort(box.Path());
  ASSERT_TRUE(first.port);
  EXPECT_EQ(OpenSerialPort(box.Path()).error, PortOpenError::Busy);
  // Resetting the pointer releases the port, after which a fresh open succeeds.
  first.port.reset();
  EXPECT_TRUE(OpenSerialPort(box.Path()).port);
}

TEST(SerialPortTest, ReadOnASilentLineReturnsNoByte) {
  SimOptions silent;
  // With silentAfter at zero the box never answers, so ReadByte must return -1 rather than block.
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
  // Reading stops once the whole frame is back or after 2000 empty reads, so a lost byte fails the
  // comparison instead of hanging the test.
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

TEST(SerialPortTest, WriteTimeLimitIsTheLineTimePlusOneSecond) {
  // 400 bytes of ten bits at 115200 baud take 34.7 ms on the line.
  EXPECT_EQ(WriteTimeLimitMs(0), 1000);
  EXPECT_EQ(WriteTimeLimitMs(400), 1035);
  // 11520 bytes × 10 bits / 115200 baud is exactly 1000 ms, plus the one second gives 2000; 400
  // bytes gives 34.7 ms, rounded up to 35, hence 1035.
  EXPECT_EQ(WriteTimeLimitMs(11520), 2000);
}

// The far side of the line stops reading: once the terminal's buffers are full, a write can
// neither finish nor be allowed to wait for ever.
class FullLineTest : public ::testing::Test {
 protected:
  static constexpr size_t kPiece = 400;  // the link's largest write

  void SetUp() override {
    ASSERT_TRUE(line.Open());
    PortOpenResult opened = OpenSerialPort(line.Path());
    ASSERT_TRUE(opened.port);
    port = std::move(opened.port);
    // The result must be zero or more; a negative one means no write ever failed, and the watchdog
    // ends a fill that runs past thirty seconds.
    failedAfterMs = ReturnsWithin(std::chrono::seconds(30), "filling a line nobody reads",
                                  [this] { return FillUntilWriteFails(*port, kPiece); });
    ASSERT_GE(failedAfterMs, 0) << "the line never filled up";
  }

  StalledLine line;
  std::unique_ptr<SerialPort> port;
  int64_t failedAfterMs = -1;
};

TEST_F(FullLineTest, WriteGivesUpAfterItsTimeLimit) {
  EXPECT_GE(failedAfterMs, WriteTimeLimitMs(kPiece) - 1) << "gave up without waiting for room";
  // Generous: only a write that keeps waiting far past its limit is wrong.
  EXPECT_LT(failedAfterMs, WriteTimeLimitMs(kPiece) + 2000);
}

TEST_F(FullLineTest, WriteWaitsForRoomWhileTheFarSideCatchesUp) {
  // The far side drains after 200 ms, well inside the 1035 ms limit for a 400-byte piece, so the
  // write has to wait and then succeed.
  std::thread farSide([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    line.DrainFarSide();
  });
  const std::vector<uint8_t> piece(kPiece, 0xAA);
  EXPECT_TRUE(ReturnsWithin(std::chrono::seconds(30), "a write to a line that drains again",
                            [&] { return port->Write(piece.data(), piece.size()); }));
  farSide.join();
}

TEST(SerialPortTest, ErrorTextsNameTheRemedy) {
  // Only key words are checked: a permission error points at the dialout group and a busy port
  // says busy.
  EXPECT_NE(DescribePortOpenError(PortOpenError::Permission, EACCES).find("dialout"),
            std::string::npos);
  EXPECT_NE(DescribePortOpenError(PortOpenError::Busy, EBUSY).find("busy"), std::string::npos);
}

}  // namespace
