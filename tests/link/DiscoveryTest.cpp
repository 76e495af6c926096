/*
 * Tests `OpenLink`'s port walk against simulated boxes running on real pseudo-terminals. Each
 * candidate path from the `PortSource` is opened and identified in turn, and the first box that
 * gives an acceptable answer is kept. Silent, refusing or unacceptable ports are closed, and paths
 * that cannot be opened are reported in order as problems. The fixture records every path it
 * opens, so the tests can prove that later candidates were never touched.
 */
#include <gtest/gtest.h>

#include "link/Identify.h"
#include "sim/BackgroundBox.h"

namespace {

// Builds options for a box that answers identify with the given model code, firmware version and
// hardware version.
SimOptions Box(uint8_t model, uint8_t firmware, uint8_t hardware) {
  SimOptions options;
  options.modelCode = model;
  options.firmwareVersion = firmware;
  options.hardwareVersion = hardware;
  return options;
}

// With `silentAfter` at 0 the box answers nothing, so identify has to give up on it.
SimOptions SilentBox() {
  SimOptions options;
  options.silentAfter = 0;
  return options;
}

// Boxes on real pseudo-terminals, walked in the order given.
class DiscoveryTest : public ::testing::Test {
 protected:
  // The box is owned by `m_boxes` and keeps running until `RequestsSeenBy` stops it or the fixture
  // ends. The caller gets back the terminal path.
  std::string Start(const SimOptions& options) {
    m_boxes.push_back(std::make_unique<BackgroundBox>());
    EXPECT_TRUE(m_boxes.back()->Start(options));
    return m_boxes.back()->Path();
  }

  // The opener records each path before opening it, so `opened` shows how far the walk went. When
  // `problems` is given, it collects ports that could not be opened.
  bool Open(const std::vector<std::string>& paths, std::vector<PortProblem>* problems = nullptr) {
    PortSource source{[paths] { return paths; },
                      [this](const std::string& path) {
                        opened.push_back(path);
                        return OpenSerialPort(path);
                      }};
    return OpenLink(link, identity, source, problems);
  }

  // Stops the box first, so its request count can no longer change while it is read.
  int RequestsSeenBy(size_t box) {
    m_boxes[box]->Stop();
    return m_boxes[box]->Box().RequestCount();
  }

  CXmit link;
  BoxIdentity identity;
  std::vector<std::string> opened;

 private:
  std::vector<std::unique_ptr<BackgroundBox>> m_boxes;
};

// `m_bLinkFailed` is preset so the test can show a successful open clears it. The silent port sees
// two requests: the first try and one resend.
TEST_F(DiscoveryTest, SilentFirstPortIsTriedTwiceThenTheSecondBoxWins) {
  const std::string silent = Start(SilentBox());
  const std::string box = Start(Box(142, 12, 3));
  link.m_bLinkFailed = true;
  ASSERT_TRUE(Open({silent, box}));
  EXPECT_EQ(opened, (std::vector<std::string>{silent, box}));
  EXPECT_EQ(RequestsSeenBy(0), 2);
  EXPECT_TRUE(link.HasPort());
  EXPECT_FALSE(link.m_bLinkFailed) << "cleared although the silent port had set it";
  EXPECT_EQ(identity.ModelCode, 142);
  EXPECT_EQ(identity.FirmwareVersion, 12);
  EXPECT_EQ(identity.HardwareVersion, 3);
}

// The walk stops at the first accepted box, so the second path is never opened.
TEST_F(DiscoveryTest, FirstAcceptableBoxWinsAndLaterPortsAreNotOpened) {
  const std::string first = Start(Box(128, 5, 1));
  const std::string second = Start(Box(142, 12, 3));
  ASSERT_TRUE(Open({first, second}));
  EXPECT_EQ(opened, (std::vector<std::string>{first}));
  EXPECT_EQ(identity.ModelCode, 128);
}

// Each case leaves the port closed. Codes 129 and 130 leave identity at zero, while firmware 0
// still stores all three values.
TEST_F(DiscoveryTest, UnacceptableAnswersCloseThePort) {
  struct Case {
    const char* why;
    SimOptions options;
    BoxIdentity stored;  // what identify leaves behind
  };
  const Case kCases[] = {
      {"model code 130 refused", Box(130, 12, 3), {}},
      {"model code 129 refused", Box(129, 12, 3), {}},
      {"firmware version 0 stores values but fails", Box(142, 0, 7), {142, 0, 7}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    // Resets identity, because the fixture's copy is shared across the cases.
    identity = {};
    EXPECT_FALSE(Open({Start(c.options)}));
    EXPECT_FALSE(link.HasPort());
    EXPECT_EQ(identity.ModelCode, c.stored.ModelCode);
    EXPECT_EQ(identity.FirmwareVersion, c.stored.FirmwareVersion);
    EXPECT_EQ(identity.HardwareVersion, c.stored.HardwareVersion);
  }
}

// A refused identify closes the port but does not mark the link failed.
TEST_F(DiscoveryTest, RefusedIdentifyIsClosedWithoutLinkFailure) {
  SimOptions refusing = Box(142, 12, 3);
  refusing.refusedCodes = {kCmdIdentify};
  EXPECT_FALSE(Open({Start(refusing)}));
  EXPECT_FALSE(link.HasPort());
  EXPECT_FALSE(link.m_bLinkFailed);
}

// With only two reply bytes the hardware version reads 0, even though the box was set to 9.
TEST_F(DiscoveryTest, TwoByteIdentifyReplyHasHardwareVersionZero) {
  SimOptions shortReply = Box(142, 12, 9);
  shortReply.identifyLength = 2;
  ASSERT_TRUE(Open({Start(shortReply)}));
  EXPECT_EQ(identity.ModelCode, 142);
  EXPECT_EQ(identity.FirmwareVersion, 12);
  EXPECT_EQ(identity.HardwareVersion, 0);
}

// Noise bytes and an echo of the request arrive before the reply and are skipped.
TEST_F(DiscoveryTest, NoiseAndEchoBeforeTheReplyAreTolerated) {
  SimOptions noisy = Box(134, 21, 4);
  noisy.noise = {0x55, 0xAA, 0x13};
  noisy.echo = true;
  ASSERT_TRUE(Open({Start(noisy)}));
  EXPECT_EQ(identity.ModelCode, 134);
}

// `holder` keeps one port open so that opening it again reports Busy. /etc/hostname exists but is
// not a terminal. Problems come back in walk order, and the last path is the box that wins.
TEST_F(DiscoveryTest, PortsThatCannotBeOpenedAreReportedAndSkipped) {
  const std::string held = Start(Box(128, 5, 1));
  const PortOpenResult holder = OpenSerialPort(held);
  ASSERT_TRUE(holder.port);
  const std::string box = Start(Box(142, 12, 3));
  std::vector<PortProblem> problems;
  ASSERT_TRUE(Open({"/dev/velmora-no-such-port", "/etc/hostname", held, box}, &problems));
  EXPECT_EQ(identity.ModelCode, 142);
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0].error, PortOpenError::Missing);
  EXPECT_EQ(problems[1].error, PortOpenError::NotATerminal);
  EXPECT_EQ(problems[2].error, PortOpenError::Busy);
  EXPECT_EQ(problems[2].path, held);
}

// An empty candidate list opens nothing and returns false.
TEST_F(DiscoveryTest, NoCandidatesFindsNothing) {
  EXPECT_FALSE(Open({}));
  EXPECT_FALSE(link.HasPort());
}

}  // namespace
