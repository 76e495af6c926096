/*
 * Checks how European channel numbers map to centre frequencies in kHz. Band III channels 5 to 12
 * are 7 MHz wide from 177500, UHF channels 21 to 69 are 8 MHz wide from 474000, and every other
 * number or frequency has no channel.
 */
#include "plan/ChannelNumbers.h"

#include <gtest/gtest.h>

namespace {

// Each end is checked in both directions. E12 is 177500 + 7 × 7000 = 226500, and E69 is 474000 +
// 48 × 8000 = 858000.
TEST(ChannelNumbersTest, BothEndsOfEachBandBothWays) {
  struct End {
    int number;
    int32_t centreKHz;
    int32_t widthKHz;
  };
  const End ends[] = {{5, 177500, 7000},  {12, 226500, 7000}, {21, 474000, 8000},
                      {69, 858000, 8000}, {40, 626000, 8000}, {8, 198500, 7000}};
  for (const End& end : ends) {
    SCOPED_TRACE(end.number);
    EXPECT_EQ(ChannelCentreKHz(end.number), end.centreKHz);
    const auto channel = ChannelOfFrequency(end.centreKHz);
    ASSERT_TRUE(channel);
    EXPECT_EQ(*channel, (ChannelPosition{end.number, end.centreKHz, end.widthKHz, 0}));
    EXPECT_EQ(ChannelText(*channel), "E" + std::to_string(end.number) + " +0 kHz");
  }
  for (const int none : {4, 13, 20, 70, 0, -21}) {
    EXPECT_EQ(ChannelCentreKHz(none), std::nullopt) << none;
  }
}

// A channel runs from its centre minus half its width up to, but excluding, centre plus half. So
// 478000 is E22 -4000 rather than E21 +4000, and 862000 has no channel.
TEST(ChannelNumbersTest, AFrequencyOffTheCentreIsItsChannelWithTheOffset) {
  struct Case {
    int32_t frequencyKHz;
    const char* shown;  // "" for none
  };
  const Case cases[] = {
      {474166, "E21 +166 kHz"},
      {473834, "E21 -166 kHz"},
      {470000, "E21 -4000 kHz"},
      {477999, "E21 +3999 kHz"},
      {478000, "E22 -4000 kHz"},
      {861999, "E69 +3999 kHz"},
      {862000, ""},
      {469999, ""},
      {174000, "E5 -3500 kHz"},
      {229999, "E12 +3499 kHz"},
      {230000, ""},
      {173999, ""},
      {181000, "E6 -3500 kHz"},
      {100000, ""},
      {300000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frequencyKHz);
    const auto channel = ChannelOfFrequency(c.frequencyKHz);
    EXPECT_EQ(channel ? ChannelText(*channel) : "", c.shown);
  }
}

// The search stays among channels of the given width, however far away they are. For example,
// 474000 with 7000 finds E12, 247500 kHz below, and no band has 6000 kHz channels.
TEST(ChannelNumbersTest, TheNearestChannelOfAWidthIsInItsOwnBand) {
  auto nearest = NearestChannelOfWidth(476100, 8000);
  ASSERT_TRUE(nearest);
  EXPECT_EQ(ChannelText(*nearest), "E21 +2100 kHz");
  nearest = NearestChannelOfWidth(100000, 8000);
  ASSERT_TRUE(nearest);
  EXPECT_EQ(ChannelText(*nearest), "E21 -374000 kHz");
  nearest = NearestChannelOfWidth(900000, 8000);
  ASSERT_TRUE(nearest);
  EXPECT_EQ(ChannelName(*nearest), "E69");
  nearest = NearestChannelOfWidth(474000, 7000);
  ASSERT_TRUE(nearest);
  EXPECT_EQ(ChannelText(*nearest), "E12 +247500 kHz");
  nearest = NearestChannelOfWidth(478000, 8000);  // as near to E21 as to E22: the lower
  ASSERT_TRUE(nearest);
  EXPECT_EQ(ChannelName(*nearest), "E21");
  EXPECT_EQ(NearestChannelOfWidth(474000, 6000), std::nullopt);
}

}  // namespace
