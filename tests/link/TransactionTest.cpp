#include <gtest/gtest.h>

#include "WorkedFrames.h"
#include "link/BoxCommands.h"
#include "link/CommandCodes.h"
#include "link/Identify.h"
#include "support/Hex.h"
#include "support/ScriptedLink.h"

namespace {

class TransactionTest : public ::testing::Test, protected ScriptedLink {
 protected:
  bool Identify() { return link.SendCommand(0x10, nullptr, 0, 500); }
  std::vector<uint8_t> Reply() const {
    return {link.m_abReply.begin(), link.m_abReply.begin() + link.m_nReplyLen};
  }
};

struct ReceiveCase {
  const char* why;
  std::vector<uint8_t> answer;
  bool accepted;
  std::vector<uint8_t> payload;  // checked when accepted
};

const ReceiveCase kReceiveCases[] = {
    {"plain reply", Hex("02 F4 04 8E 0C 00 05 77"), true, Hex("8E 0C 00 05")},
    {"garbage without 02 before the reply", Hex("55 AA 10 FF 02 F4 04 8E 0C 00 05 77"), true,
     Hex("8E 0C 00 05")},
    {"lone 02 in the payload restarts the frame", Hex("02 F4 04 8E 02 F2 8E 0C 70"), true,
     Hex("8E 0C")},
    {"02 02 while idle starts nothing", Hex("02 02 F0 F0"), false, {}},
    {"echoed request ignored up to the next lone 02", Hex("02 10 10 02 F2 8E 0C 70"), true,
     Hex("8E 0C")},
    {"bit 3 with zero lengths goes to the checksum", Hex("02 F8 00 00 F8"), true, {}},
    {"bad checksum", Hex("02 F2 8E 0C 00"), false, {}},
    {"doubled 02 in payload is one byte", Hex("02 F3 01 02 02 03 F3"), true, Hex("01 02 03")},
};

TEST_F(TransactionTest, ReceiverCases) {
  for (const auto& c : kReceiveCases) {
    SCOPED_TRACE(c.why);
    port->Answer(c.answer);
    port->Answer(std::nullopt);  // a second attempt, if any, meets silence
    link.m_bLinkFailed = false;
    EXPECT_EQ(Identify(), c.accepted);
    EXPECT_EQ(link.m_bLinkFailed, !c.accepted);
    if (c.accepted) {
      EXPECT_EQ(Reply(), c.payload);
    }
    port->answers.clear();
    port->input.clear();
  }
}

// The link object builds its request in its own buffer; what reaches the line must be the
// frame written out by hand, start-byte doubling of header, length, payload and checksum
// included.
TEST_F(TransactionTest, RequestsGoOnTheLineAsTheWorkedFrames) {
  for (const auto& c : kFrames) {
    if (!IsRequest(c)) {
      continue;
    }
    SCOPED_TRACE(c.why);
    port->written.clear();
    port->Answer(Hex("02 F0 F0"));
    EXPECT_TRUE(link.SendCommand(c.code, c.payload.data(), c.payload.size(), 500));
    EXPECT_EQ(port->written, c.wire);
    port->answers.clear();
  }
}

TEST_F(TransactionTest, RefusedReplyIsFalseWithoutLinkFailure) {
  port->Answer(Hex("02 E0 E0"));
  EXPECT_FALSE(Identify());
  EXPECT_FALSE(link.m_bLinkFailed);
  EXPECT_EQ(port->requests.size(), 1u) << "a refusal is a valid reply: no second attempt";
}

TEST_F(TransactionTest, RefusalPayloadIsLeftInTheReplyBuffer) {
  port->Answer(Hex("02 E1 07 E6"));
  EXPECT_FALSE(Identify());
  EXPECT_EQ(Reply(), Hex("07"));
}

TEST_F(TransactionTest, SilentBoxFailsAfterTwoAttemptsAndLatches) {
  const int64_t start = clock.now;
  EXPECT_FALSE(Identify());
  EXPECT_TRUE(link.m_bLinkFailed);
  EXPECT_EQ(port->requests.size(), 2u);
  EXPECT_NEAR(clock.now - start, 1000, 10);
}

// A long wait lets the window breathe at a steady pace, never inside a reply that is
// arriving, and not at all without a hook.
TEST_F(TransactionTest, WaitHookRunsEveryTwentyMillisecondsOfSilence) {
  std::vector<int64_t> calls;
  link.SetWaitHook([&] { calls.push_back(clock.now); });
  const int64_t start = clock.now;
  EXPECT_FALSE(Identify());
  ASSERT_GE(calls.size(), 45u);
  EXPECT_LE(calls.size(), 50u);
  EXPECT_GE(calls.front() - start, CXmit::kWaitHookPeriodMs - 1);
  for (size_t i = 1; i < calls.size(); ++i) {
    EXPECT_GE(calls[i] - calls[i - 1], CXmit::kWaitHookPeriodMs) << i;
  }
  calls.clear();
  port->Answer(Hex("02 F0 F0"));
  EXPECT_TRUE(Identify());
  EXPECT_TRUE(calls.empty());
}

TEST_F(TransactionTest, SecondAttemptRepeatsTheSameFrameAndCanSucceed) {
  port->Answer(std::nullopt);
  port->Answer(Hex("02 F0 F0"));
  EXPECT_TRUE(Identify());
  EXPECT_FALSE(link.m_bLinkFailed);
  EXPECT_EQ(port->written, Hex("02 10 10 02 10 10"));
}

TEST_F(TransactionTest, StaleInputIsDrainedBeforeTheRequest) {
  port->input = {0x02, 0xF0, 0xF0};  // a stale reply that must not be taken
  port->Answer(Hex("02 F1 33 C2"));
  EXPECT_TRUE(Identify());
  EXPECT_EQ(Reply(), Hex("33"));
}

TEST_F(TransactionTest, StaleBytesWaitingAfterACleanReplyAreStillDrained) {
  port->Answer(Hex("02 F0 F0 02 F1 33 C2"));  // a clean reply, then a stray second frame
  EXPECT_TRUE(Identify());
  port->Answer(Hex("02 F1 44 B5"));
  EXPECT_TRUE(Identify());
  EXPECT_EQ(Reply(), Hex("44"));
}

// Milliseconds the drain of one identify request waits before the request goes out.
int64_t DrainMs(ScriptedLink& line) {
  const int64_t start = line.clock.now;
  line.port->Answer(Hex("02 F0 F0"));
  line.link.SendCommand(0x10, nullptr, 0, 500);
  return line.port->requestTimes.back() - start;
}

// The silence wait costs a millisecond before each of the thousands of blocks of an upload,
// so it is kept only where a late or stray reply may still be on its way.
TEST(DrainTest, WaitsForSilenceOnlyWhereTheLineMayHoldStaleBytes) {
  using Answers = std::vector<std::optional<std::vector<uint8_t>>>;
  struct DrainCase {
    const char* why;
    Answers before;  // the answers to the transaction before
    bool waits;
  };
  const DrainCase kCases[] = {
      {"after a clean reply", {Hex("02 F0 F0")}, false},
      {"after a refusal, a complete frame too", {Hex("02 E0 E0")}, false},
      {"after a reply at the second attempt", {std::nullopt, Hex("02 F0 F0")}, true},
      {"after a bad checksum", {Hex("02 F0 00"), Hex("02 F0 F0")}, true},
      {"after a failed transaction", {std::nullopt, std::nullopt}, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    ScriptedLink line;
    for (const auto& answer : c.before) {
      line.port->Answer(answer);
    }
    line.link.SendCommand(0x10, nullptr, 0, 500);
    line.port->answers.clear();
    EXPECT_EQ(DrainMs(line) > 0, c.waits);
  }
}

TEST(DrainTest, WaitsForSilenceOnANewPort) {
  ScriptedLink line;
  EXPECT_GT(DrainMs(line), 0);
  EXPECT_EQ(DrainMs(line), 0);
  auto fresh = std::make_unique<ScriptedPort>(line.clock);
  ScriptedPort* freshPort = fresh.get();
  line.link.AttachPort(std::move(fresh));
  line.port = freshPort;
  EXPECT_GT(DrainMs(line), 0);
}

// Built in one and the same storage every time, as an allocator may place a new port where
// the old one was.
class SameStoragePort : public ScriptedPort {
 public:
  using ScriptedPort::ScriptedPort;
  static void* operator new(size_t) { return storage; }
  static void operator delete(void*) {}

 private:
  alignas(ScriptedPort) static inline unsigned char storage[sizeof(ScriptedPort)];
};

TEST(DrainTest, WaitsForSilenceOnANewPortBuiltWhereTheOldOneWas) {
  ScriptedLink line;
  auto first = std::make_unique<SameStoragePort>(line.clock);
  line.port = first.get();
  line.link.AttachPort(std::move(first));
  DrainMs(line);
  ASSERT_EQ(DrainMs(line), 0) << "settled on the first port";
  line.link.ClosePort();
  auto second = std::make_unique<SameStoragePort>(line.clock);
  line.port = second.get();
  line.link.AttachPort(std::move(second));
  EXPECT_GT(DrainMs(line), 0);
}

// A file read on a slow line that timed out at both attempts: its reply is still on its way
// and must not be taken as the answer to the open that follows. Its data begin with "file",
// which would read as a size of 1701536623 bytes.
TEST(LateReplyTest, LateFileDataNeverAnswerTheNextOpen) {
  struct LateCase {
    const char* why;
    uint16_t count;             // bytes the read asked for
    std::vector<uint8_t> data;  // what its late reply carries
    int64_t startAfterMs;       // from the failed read to the first byte of its late reply
    int64_t usPerByte;
  };
  std::vector<uint8_t> fullChunk(kFileReadMax, 0x41);
  std::copy_n("file", 4, fullChunk.begin());
  const LateCase kCases[] = {
      {"last chunk of a file, a byte at a time at 9600 baud, just after the drain began",
       kFileReadMax, Hex("66 69 6C 65"), 3, 1042},
      {"a whole chunk, all at once, after the drain", kFileReadMax, fullChunk, 20, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    ScriptedLink line;
    line.port->Answer(std::nullopt);
    line.port->Answer(std::nullopt);
    EXPECT_FALSE(ReadBoxFile(line.link, c.count));
    line.port->ArriveLater(EncodeFrame(kStatusAccepted, c.data), line.clock.now + c.startAfterMs,
                           c.usPerByte);
    line.port->Answer(EncodeFrame(kStatusAccepted, Hex("00 08 00 00")));
    EXPECT_EQ(OpenBoxFileRead(line.link, "/log/box.log"), 2048);
  }
}

TEST_F(TransactionTest, NoPortFailsAtOnce) {
  link.ClosePort();
  link.m_bTransferLamp = true;
  const int64_t start = clock.now;
  EXPECT_FALSE(Identify());
  EXPECT_TRUE(link.m_bLinkFailed);
  EXPECT_FALSE(link.m_bTransferLamp);
  EXPECT_EQ(clock.now, start);
  EXPECT_TRUE(strip.flashes.empty());
}

TEST_F(TransactionTest, ActivityFlashesOncePerTransactionWithTheLampFlag) {
  port->Answer(std::nullopt);
  port->Answer(Hex("02 F0 F0"));
  link.m_bTransferLamp = true;
  EXPECT_TRUE(link.SendCommand(0x50, Hex("01 02 03").data(), 3, 500));
  EXPECT_FALSE(link.m_bTransferLamp);
  port->Answer(Hex("02 F0 F0"));
  EXPECT_TRUE(Identify());
  EXPECT_EQ(strip.flashes, (std::vector<bool>{true, false}));
}

TEST_F(TransactionTest, WritesInPiecesOfAtMost400Bytes) {
  port->Answer(Hex("02 F0 F0"));
  const std::vector<uint8_t> payload(1000, 0x41);
  EXPECT_TRUE(link.SendCommand(0x50, payload.data(), payload.size(), 500));
  const size_t frameLen = 1 + 1 + 2 + 1000 + 1;
  EXPECT_EQ(port->writeSizes, (std::vector<size_t>{400, 400, frameLen - 800}));
  ASSERT_EQ(port->requests.size(), 1u);
  EXPECT_EQ(port->requests[0], payload);
}

TEST_F(TransactionTest, FailedWriteSkipsTheRestAndTheSecondAttemptWritesAgain) {
  port->failWritesFrom = 0;
  EXPECT_FALSE(Identify());
  EXPECT_EQ(port->writeSizes.size(), 2u);
  EXPECT_TRUE(link.m_bLinkFailed);
}

TEST_F(TransactionTest, OversizedReplyIsNeverStoredPastTheBuffer) {
  // Declares 5000 bytes: more than the reply buffer holds.
  std::vector<uint8_t> wire = Hex("02 F8 13 88");
  wire.insert(wire.end(), 5000, 0x55);
  wire.push_back(0xF8 ^ 0x13 ^ 0x88);
  port->Answer(wire);
  EXPECT_FALSE(Identify());
  EXPECT_TRUE(link.m_bLinkFailed);
  EXPECT_LE(link.m_nReplyLen, static_cast<int32_t>(CXmit::kReplyCapacity));
}

TEST_F(TransactionTest, FullReplyBufferIsAccepted) {
  std::vector<uint8_t> payload(CXmit::kReplyCapacity, 0x02);
  port->Answer(EncodeFrame(0xF0, payload));
  EXPECT_TRUE(Identify());
  EXPECT_EQ(Reply(), payload);
}

TEST_F(TransactionTest, LargestBulkBlockFullOf02GoesOutWhole) {
  port->Answer(Hex("02 F0 F0"));
  const std::vector<uint8_t> data(2048, 0x02);
  EXPECT_TRUE(link.SendBulkBlock(0x123456, data.data(), static_cast<uint16_t>(data.size())));
  ASSERT_EQ(port->requests.size(), 1u);
  EXPECT_EQ(port->requestCodes[0], 0xC0);
  std::vector<uint8_t> expected = Hex("01 12 34 56");
  expected.insert(expected.end(), data.begin(), data.end());
  EXPECT_EQ(port->requests[0], expected);
  EXPECT_EQ(port->written, EncodeFrame(0xC0, expected));
  EXPECT_EQ(strip.flashes, (std::vector<bool>{true}));
}

TEST_F(TransactionTest, BulkOffsetDropsTheTopByte) {
  port->Answer(Hex("02 F0 F0"));
  const uint8_t data[] = {0xAA};
  EXPECT_TRUE(link.SendBulkBlock(0xFF010203, data, 1));
  EXPECT_EQ(port->requests[0], Hex("01 01 02 03 AA"));
}

TEST_F(TransactionTest, TraceShowsEveryFrameInHex) {
  std::vector<std::string> lines;
  link.SetTrace([&](std::string_view line) { lines.emplace_back(line); });
  port->Answer(Hex("02 F0 F0"));
  EXPECT_TRUE(Identify());
  EXPECT_EQ(lines, (std::vector<std::string>{"-> 02 10 10", "<- 02 F0 F0"}));
}

}  // namespace
