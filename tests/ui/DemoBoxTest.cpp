#include <gtest/gtest.h>

#include <signal.h>

#include "app/DemoBox.h"
#include "link/Identify.h"

namespace {

bool Connects(DemoBox& box, BoxIdentity& identity) {
  CXmit link;
  return OpenLink(link, identity, box.Ports());
}

TEST(DemoBoxTest, AnswersAsTheChosenModel) {
  DemoBox box(121);
  BoxIdentity identity;
  ASSERT_TRUE(Connects(box, identity));
  EXPECT_EQ(identity.ModelCode, 121);
}

// A user of the demo pulls the box's plug with SIGUSR1 and puts it back with SIGUSR2.
TEST(DemoBoxTest, SignalsUnplugAndReplugTheBox) {
  DemoBox box(142);
  BoxIdentity identity;
  raise(SIGUSR1);
  EXPECT_FALSE(Connects(box, identity));
  raise(SIGUSR2);
  EXPECT_TRUE(Connects(box, identity));
}

}  // namespace
