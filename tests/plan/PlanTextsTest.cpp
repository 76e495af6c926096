/*
 * Checks the text renderings: bit rates in Mb/s, the one-line record summary in six languages, and
 * findings in other languages.
 */
#include "plan/PlanTexts.h"

#include <gtest/gtest.h>

#include "record/FactoryConfig.h"

namespace {

// Rounds half up at the requested decimals. 50000 b/s is exactly 0.05 Mb/s and shows 0.1, 49999
// shows 0.0, and 9995000 carries over to 10.00.
TEST(PlanTextsTest, MegabitsRoundHalfUp) {
  EXPECT_EQ(MbpsText(24128342, 2), "24.13 Mb/s");
  EXPECT_EQ(MbpsText(4976470, 2), "4.98 Mb/s");
  EXPECT_EQ(MbpsText(13303200, 1), "13.3 Mb/s");
  EXPECT_EQ(MbpsText(50000, 1), "0.1 Mb/s");
  EXPECT_EQ(MbpsText(49999, 1), "0.0 Mb/s");
  EXPECT_EQ(MbpsText(5000, 2), "0.01 Mb/s");
  EXPECT_EQ(MbpsText(0, 2), "0.00 Mb/s");
  EXPECT_EQ(MbpsText(9995000, 2), "10.00 Mb/s");
  EXPECT_EQ(MbpsText(31500000, 0), "32 Mb/s");
}

// As the expected lines show, language indexes 0 to 5 are English, French, Italian, German, Polish
// and Spanish. The programs' 13.3 Mb/s is 2 × 6651600.
TEST(PlanTextsTest, TheLineBesideTheOutputParametersInEachLanguage) {
  DeviceConfig config = FactoryConfig(142);
  const SignalPlan plan = PlanOfRecord(config, 142);
  const char* expected[] = {
      "E21 +0 kHz · channel 24.13 Mb/s · programs 13.3 Mb/s",
      "E21 +0 kHz · canal 24.13 Mb/s · programmes 13.3 Mb/s",
      "E21 +0 kHz · canale 24.13 Mb/s · programmi 13.3 Mb/s",
      "E21 +0 kHz · Kanal 24.13 Mb/s · Programme 13.3 Mb/s",
      "E21 +0 kHz · kanał 24.13 Mb/s · programy 13.3 Mb/s",
      "E21 +0 kHz · canal 24.13 Mb/s · programas 13.3 Mb/s",
  };
  for (int language = 0; language < 6; ++language) {
    EXPECT_EQ(PlanSummaryText(plan, language), expected[language]);
  }
}

TEST(PlanTextsTest, IpOutputAFrequencyOutsideTheBandsAndAnUnknownList) {
  DeviceConfig config = FactoryConfig(121);
  config.Mode = kOutputIp;
  EXPECT_EQ(PlanSummaryText(PlanOfRecord(config, 121), 0),
            "IP: no channel limit · programs 6.7 Mb/s");
  EXPECT_EQ(PlanSummaryText(PlanOfRecord(config, 121), 3),
            "IP: keine Kanalgrenze · Programme 6.7 Mb/s");
  // A frequency outside the bands becomes "outside the bands", a code rate of no item shows the
  // capacity as "?", and the load is still given.
  config.Mode = kOutputDvbT;
  config.FrequencyKHz = 300000;
  config.CodeRate = -1;
  EXPECT_EQ(PlanSummaryText(PlanOfRecord(config, 121), 0),
            "outside the bands · channel ? Mb/s · programs 6.7 Mb/s");
  // Cable mode ignores the bad code rate and gets its own capacity, while 858250 kHz still falls
  // in E69.
  config.Mode = kOutputDvbC;
  config.FrequencyKHz = 858250;
  EXPECT_EQ(PlanSummaryText(PlanOfRecord(config, 121), 0),
            "E69 +250 kHz · channel 50.87 Mb/s · programs 6.7 Mb/s");
}

TEST(PlanTextsTest, FindingsInAnotherLanguage) {
  // The text uses the finding's fields according to its issue: kPidTwice shows the PID and the
  // stream list, and kOffRaster shows the nearest channel's name and centre.
  const PlanFinding pid{PlanLevel::kError, PlanIssue::kPidTwice, 256, "A PMT, B PMT", {}};
  EXPECT_EQ(PlanFindingText(pid, 1), "PID 256 utilisé plusieurs fois : A PMT, B PMT");
  const PlanFinding raster{PlanLevel::kWarning, PlanIssue::kOffRaster, 476000, "",
                           ChannelPosition{21, 474000, 8000, 2000}};
  EXPECT_EQ(PlanFindingText(raster, 3), "Nicht auf Kanalmitte; nächster E21 474000 kHz");
  const PlanFinding full{PlanLevel::kWarning, PlanIssue::kNearlyFull, 0, "", {}};
  EXPECT_EQ(PlanFindingText(full, 5), "Los programas ocupan más del 90 % del canal");
}

}  // namespace
