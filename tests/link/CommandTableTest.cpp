/*
 * Runs every command operation through a table. The first request gets silence and the repeat gets
 * an accepted reply. For each row the test checks the command code, the optional sub-operation
 * byte, the reply wait measured between the two sends, and the single lamp flash. It also checks
 * that the lamp is off and the link not failed once the operation ends. Each row's `send` hides
 * the operation's own signature behind a bool.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "link/BoxCommands.h"
#include "link/Identify.h"
#include "record/ConfigExchange.h"
#include "support/Hex.h"
#include "support/ScriptedLink.h"

namespace {

// What each command operation asks of the link: the command and its sub-operation, how long
// to wait for the reply, and whether the transfer lamp is lit for it.
struct CommandRow {
  const char* name;
  // Runs the operation on the given link and reduces its result to success or failure.
  std::function<bool(CXmit&)> send;
  // The command code expected on both sends in `requestCodes`.
  uint8_t code;
  std::optional<uint8_t> subOperation;  // the first payload byte, for commands that have one
  // The expected gap in milliseconds between the first send and the repeat, which equals the reply
  // wait.
  int timeoutMs;
  // The value expected as the one and only entry in the strip's flashes.
  bool lamp;
  std::vector<uint8_t> reply;  // payload of the accepted reply
};

// The same two payload bytes are shared by every row that writes data.
const uint8_t kTwoBytes[] = {0xAA, 0xBB};

// Rows that read something carry a reply payload of the expected size: 4 bytes for `Identify`, the
// 4-byte size for a file open, the 2 bytes asked of `ReadBoxFile`, and 4 bytes for the config
// record.
const CommandRow kCommands[] = {
    {"Identify",
     [](CXmit& link) {
       BoxIdentity identity;
       // Only the transaction is checked here; the identity that is filled in is not inspected.
       return Identify(link, identity);
     },
     0x10, std::nullopt, 500, false, Hex("8E 0C 00 05")},
    {"OpenBoxFileRead", [](CXmit& link) { return OpenBoxFileRead(link, "/logFile.0") >= 0; }, 0xA0,
     0x01, 200, false, Hex("10 27 00 00")},
    {"OpenBoxFileWrite",
     [](CXmit& link) { return OpenBoxFileWrite(link, "/tmp/logo.dg1"); },
     0xA0,
     0x00,
     200,
     true,
     {}},
    {"ReadBoxFile", [](CXmit& link) { return ReadBoxFile(link, 2); }, 0xA0, 0x03, 500, false,
     Hex("41 42")},
    {"AppendBoxFile",
     [](CXmit& link) { return AppendBoxFile(link, kTwoBytes, 2); },
     0xA0,
     0x04,
     500,
     true,
     {}},
    {"CloseBoxFile", [](CXmit& link) { return CloseBoxFile(link); }, 0xA0, 0x02, 5000, false, {}},
    {"ProgramEdid",
     [](CXmit& link) { return ProgramEdid(link); },
     0xA0,
     std::nullopt,
     5000,
     false,
     {}},
    {"SelectArea", [](CXmit& link) { return SelectArea(link, 750); }, 0xB0, 0x00, 500, false, {}},
    {"WriteAreaData",
     [](CXmit& link) { return WriteAreaData(link, kTwoBytes, 2); },
     0xB0,
     0x05,
     5000,
     false,
     {}},
    {"CommitArea", [](CXmit& link) { return CommitArea(link); }, 0xB0, 0x02, 5000, false, {}},
    {"RunShellCommand",
     [](CXmit& link) { return RunShellCommand(link, "sync"); },
     0x80,
     std::nullopt,
     5000,
     true,
     {}},
    {"SendLogoPrelude",
     [](CXmit& link) { return SendLogoPrelude(link); },
     0x90,
     std::nullopt,
     500,
     false,
     {}},
    {"RestartBox",
     [](CXmit& link) { return RestartBox(link); },
     0x20,
     std::nullopt,
     500,
     false,
     {}},
    {"SetBoxClock",
     [](CXmit& link) {
       return SetBoxClock(link, {2024, 1, 2, 12, 30, 0});
     },
     0xD0,
     std::nullopt,
     500,
     false,
     {}},
    {"SendBulkBlock",
     [](CXmit& link) { return link.SendBulkBlock(0x000800, kTwoBytes, 2); },
     0xC0,
     0x01,
     5000,
     true,
     {}},
    {"WriteConfigRecord",
     [](CXmit& link) { return WriteConfigRecord(link, std::vector<uint8_t>(64, 0x11)); },
     0x50,
     std::nullopt,
     500,
     true,
     {}},
    {"ReadConfigRecord",
     [](CXmit& link) {
       std::vector<uint8_t> record;
       return ReadConfigRecord(link, record);
     },
     0x70, std::nullopt, 500, false, Hex("01 02 03 04")},
};

// The first attempt meets silence, so the time until the request is sent again is the reply
// wait the operation asked for (plus the one read that finds the wait over).
TEST(CommandTableTest, EachOperationAsksForItsCommandTimeOutAndLamp) {
  // A fresh `ScriptedLink` per row, so requests, times and flashes start empty for each operation.
  for (const auto& row : kCommands) {
    SCOPED_TRACE(row.name);
    ScriptedLink scripted;
    // An empty answer leaves the first attempt unanswered, forcing a resend. The second answer,
    // with status 0xF0, is taken as success by every row.
    scripted.port->Answer(std::nullopt);
    scripted.port->Answer(EncodeFrame(0xF0, row.reply));
    EXPECT_TRUE(row.send(scripted.link));

    const ScriptedPort& port = *scripted.port;
    // Exactly two sends, both with the row's code. More would mean a further retry, fewer would
    // mean no retry.
    ASSERT_EQ(port.requestCodes, (std::vector<uint8_t>{row.code, row.code}));
    EXPECT_EQ(port.requests[0], port.requests[1]) << "the second attempt repeats the request";
    if (row.subOperation) {
      ASSERT_FALSE(port.requests[0].empty());
      EXPECT_EQ(port.requests[0][0], *row.subOperation);
    }
    // Allows 1 ms of slack. For example, `CloseBoxFile` must wait about 5000 ms before resending.
    EXPECT_NEAR(port.requestTimes[1] - port.requestTimes[0], row.timeoutMs, 1);
    // Only one flash is recorded, even though the request went out twice.
    EXPECT_EQ(scripted.strip.flashes, (std::vector<bool>{row.lamp}));
    EXPECT_FALSE(scripted.link.m_bTransferLamp) << "the lamp lasts one transaction";
    EXPECT_FALSE(scripted.link.m_bLinkFailed);
  }
}

}  // namespace
