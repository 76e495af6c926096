/*
 * Drives the box commands through a scripted link that plays queued reply frames. The tests then
 * inspect the request payloads, command codes, raw written bytes and transfer-lamp flashes. They
 * cover `ToNarrowText`, the 256-byte payload limit with and without a sub-operation byte, file,
 * shell, area and clock requests, and `AreaNumber` lookup by purpose and model.
 */
#include "link/BoxCommands.h"
#include "link/ModelTable.h"

#include <gtest/gtest.h>

#include "link/CommandCodes.h"
#include "support/Hex.h"
#include "support/ScriptedLink.h"

namespace {

// Mixes `ScriptedLink` into the test, giving it `port`, `link` and `strip`. Replies are consumed
// in the order they were queued, so each test queues one per request it expects.
class BoxCommandsTest : public ::testing::Test, protected ScriptedLink {
 protected:
  // Queues one accepted reply. With no argument the reply payload is empty.
  void Accept(const std::string& payloadHex = "") {
    port->Answer(EncodeFrame(kStatusAccepted, Hex(payloadHex)));
  }
  // Needs at least one request to have been sent, because it reads `back()`.
  std::vector<uint8_t> LastRequest() const { return port->requests.back(); }
  uint8_t LastCode() const { return port->requestCodes.back(); }
};

// Each Unicode code point keeps only its low byte, and a zero terminator follows. For example,
// U+0141 becomes 0x41 and U+20AC becomes 0xAC.
TEST(NarrowTextTest, KeepsTheLowByteOfEachUnitAndEndsWithZero) {
  const struct {
    const char* text;
    std::vector<uint8_t> bytes;
  } kCases[] = {
      {"", Hex("00")},
      {"sync", Hex("73 79 6E 63 00")},
      {"\xC3\xA9", Hex("E9 00")},          // é
      {"\xC5\x81", Hex("41 00")},          // Ł, U+0141, loses its high byte
      {"a\xE2\x82\xAC", Hex("61 AC 00")},  // €, U+20AC
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    uint8_t buffer[16];
    // The returned count includes the terminator: "sync" has four letters and returns 5.
    ASSERT_EQ(ToNarrowText(c.text, buffer, sizeof buffer), c.bytes.size());
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + c.bytes.size()), c.bytes);
  }
}

// "abcde" plus its terminator fills exactly 6 bytes. "abcdef" needs 7, so 0 comes back and the
// guard byte just past the given size stays 9.
TEST(NarrowTextTest, TextThatDoesNotFitIsRefusedWithoutWriting) {
  uint8_t buffer[6] = {9, 9, 9, 9, 9, 9};
  EXPECT_EQ(ToNarrowText("abcde", buffer, 6), 6u);
  uint8_t guarded[7] = {9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(ToNarrowText("abcdef", guarded, 6), 0u);
  EXPECT_EQ(guarded[6], 9);
}

// The reply size 10 27 00 00 is little-endian 0x2710, which is 10000. The request is sub-operation
// 01, then the path bytes, then a zero. Reads flash the lamp off.
TEST_F(BoxCommandsTest, OpenBoxFileReadSendsPathAndReadsTheSize) {
  Accept("10 27 00 00");
  EXPECT_EQ(OpenBoxFileRead(link, "/logFile.0"), 10000);
  EXPECT_EQ(LastCode(), kCmdBoxFile);
  EXPECT_EQ(LastRequest(), Hex("01 2F 6C 6F 67 46 69 6C 65 2E 30 00"));
  EXPECT_EQ(strip.flashes, (std::vector<bool>{false}));
}

// This is the same refusing reply that `RefusalStopsWithoutLinkFailure` uses, and it maps to -1.
TEST_F(BoxCommandsTest, OpenBoxFileReadFailureIsMinusOne) {
  port->Answer(Hex("02 E0 E0"));
  EXPECT_EQ(OpenBoxFileRead(link, "/x"), -1);
}

// Sub-operation byte + 254 path bytes + terminator = 256 bytes, which is sent. A 255-byte path
// needs 257, so it is refused before anything is written, and neither the lamp nor the failure
// flag is touched.
TEST_F(BoxCommandsTest, PathLengthLimitsAfterASubOperation) {
  Accept("00 00 00 00");
  EXPECT_EQ(OpenBoxFileRead(link, std::string(254, 'a')), 0);
  EXPECT_EQ(LastRequest().size(), 256u);
  EXPECT_EQ(OpenBoxFileRead(link, std::string(255, 'a')), -1);
  EXPECT_FALSE(OpenBoxFileWrite(link, std::string(255, 'a')));
  EXPECT_EQ(port->requests.size(), 1u) << "a path that does not fit is never sent";
  EXPECT_FALSE(link.m_bTransferLamp);
  EXPECT_FALSE(link.m_bLinkFailed);
}

// Shell commands have no sub-operation byte, so 255 characters plus the terminator fit in 256,
// while 256 characters do not.
TEST_F(BoxCommandsTest, ShellCommandLengthLimitWithoutSubOperation) {
  Accept();
  EXPECT_TRUE(RunShellCommand(link, std::string(255, 'x')));
  EXPECT_EQ(LastRequest().size(), 256u);
  EXPECT_FALSE(RunShellCommand(link, std::string(256, 'x')));
  EXPECT_EQ(port->requests.size(), 1u);
}

// The header 84 is code 0x80 with length byte 05. The checksum 86 is the XOR of every byte after
// the start byte: 84^05^73^79^6E^63^00.
TEST_F(BoxCommandsTest, ShellCommandSyncFrame) {
  Accept();
  EXPECT_TRUE(RunShellCommand(link, "sync"));
  EXPECT_EQ(port->written, Hex("02 84 05 73 79 6E 63 00 86"));
  EXPECT_EQ(strip.flashes, (std::vector<bool>{true}));
}

// Opening for writing uses `kFileOpenWrite` and lights the lamp, unlike the read open.
TEST_F(BoxCommandsTest, OpenBoxFileWriteLightsTheTransferLamp) {
  Accept();
  EXPECT_TRUE(OpenBoxFileWrite(link, "/tmp/logo.dg1"));
  EXPECT_EQ(LastRequest()[0], kFileOpenWrite);
  EXPECT_EQ(strip.flashes, (std::vector<bool>{true}));
}

// Three replies are queued for the three requests. Area 620 is 0x026C and is sent little-endian as
// 6C 02. On the wire the payload's 02 appears twice, yet the checksum DD = B3^00^6C^02 counts it
// once.
TEST_F(BoxCommandsTest, AreaRequests) {
  for (int i = 0; i < 3; ++i) {
    Accept();
  }
  EXPECT_TRUE(SelectArea(link, 620));
  const uint8_t data[] = {0xAA, 0x02};
  EXPECT_TRUE(WriteAreaData(link, data, 2));
  EXPECT_TRUE(CommitArea(link));
  EXPECT_EQ(port->requests,
            (std::vector<std::vector<uint8_t>>{Hex("00 6C 02"), Hex("05 AA 02"), Hex("02")}));
  EXPECT_EQ(std::vector<uint8_t>(port->written.begin(), port->written.begin() + 7),
            Hex("02 B3 00 6C 02 02 DD"));
}

// A refusal only makes the call return false. The link is not marked failed.
TEST_F(BoxCommandsTest, RefusalStopsWithoutLinkFailure) {
  port->Answer(Hex("02 E0 E0"));
  EXPECT_FALSE(CommitArea(link));
  EXPECT_FALSE(link.m_bLinkFailed);
}

// Model 121 is known but has no areas of its own, so like 129 and 130 it gets 928 and one
// "UNDEFINED VALUE" notice per call. Only 142 has a hardware image area.
TEST(AreaNumberTest, ByPurposeAndModel) {
  RecordingNotices notices;
  const struct {
    uint8_t model;
    uint16_t logo, hardware, firmware;
  } kRows[] = {{128, 989, 990, 991},
               {131, 926, 927, 928},
               {132, 750, 751, 752},
               {137, 750, 751, 752},
               {143, 750, 751, 752}};
  for (const auto& r : kRows) {
    SCOPED_TRACE(int{r.model});
    EXPECT_EQ(AreaNumber(AreaPurpose::Logo, r.model, notices), r.logo);
    EXPECT_EQ(AreaNumber(AreaPurpose::HardwareVersion, r.model, notices), r.hardware);
    EXPECT_EQ(AreaNumber(AreaPurpose::Firmware, r.model, notices), r.firmware);
  }
  EXPECT_TRUE(notices.boxes.empty());
  for (uint8_t unknown : {129, 130, 121}) {
    EXPECT_EQ(AreaNumber(AreaPurpose::Logo, unknown, notices), 928);
  }
  ASSERT_EQ(notices.boxes.size(), 3u);
  EXPECT_EQ(notices.boxes[0].text, "UNDEFINED VALUE");
  EXPECT_EQ(notices.boxes[0].caption, "ERROR");
  EXPECT_EQ(HardwareImageArea(142), 620);
  EXPECT_EQ(HardwareImageArea(128), 0);
}

// The payload is 00, then the year as little-endian E8 07 (2024), then 01, 02, 0C, 1E, 00. The
// doubled 02 is counted once in checksum 22.
TEST_F(BoxCommandsTest, ClockPayloadLayout) {
  Accept();
  EXPECT_TRUE(SetBoxClock(link, {2024, 1, 2, 12, 30, 0}));
  EXPECT_EQ(port->written, Hex("02 D4 08 00 E8 07 01 02 02 0C 1E 00 22"));
}

}  // namespace
