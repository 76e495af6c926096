#include <gtest/gtest.h>

#include <chrono>

#include "link/CXmit.h"
#include "link/Identify.h"
#include "support/StalledLine.h"
#include "support/Watchdog.h"

namespace {

// A box whose line stopped taking output (a wedged adapter, a full output queue) must fail
// the transaction like a silent box, so the connection is dropped, instead of freezing the
// program in a write.
TEST(FullLineTransactionTest, IdentifyFailsAndLatchesTheLinkFailure) {
  StalledLine line;
  ASSERT_TRUE(line.Open());
  PortOpenResult opened = OpenSerialPort(line.Path());
  ASSERT_TRUE(opened.port);
  ASSERT_GE(ReturnsWithin(std::chrono::seconds(30), "filling a line nobody reads",
                          [&] { return FillUntilWriteFails(*opened.port, CXmit::kWritePiece); }),
            0);
  CXmit link;
  link.AttachPort(std::move(opened.port));
  BoxIdentity identity;
  EXPECT_FALSE(ReturnsWithin(std::chrono::seconds(30), "identify on a full line",
                             [&] { return Identify(link, identity); }));
  EXPECT_TRUE(link.m_bLinkFailed);
  EXPECT_EQ(identity.ModelCode, 0);
}

}  // namespace
