/*
 * Checks the corrections made to a DeviceConfig before it is written. CorrectOutOfRangeValues,
 * NormalisePlayFileName and ApplyLiteRules are each run on a table of typed values and the values
 * expected to be sent, starting from a fresh DeviceConfig per case. The last test runs
 * PrepareConfigForWrite for model 128, encodes the record, decodes it into a new config and checks
 * that the corrections survived the round trip.
 */
#include <gtest/gtest.h>

#include "record/ConfigRecord.h"
#include "record/WriteCorrections.h"

namespace {

TEST(WriteCorrectionsTest, FrequencyOutsideTheRfBandIsSentAs474000) {
  struct Case {
    int32_t typed;
    int32_t sent;
  };
  // The bounds 47000 and 862000 are kept; one step outside them, as well as 0 and -1, becomes
  // 474000.
  const Case kCases[] = {{900000, 474000}, {46999, 474000}, {47000, 47000}, {862000, 862000},
                         {862001, 474000}, {-1, 474000},    {0, 474000},    {650000, 650000}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    DeviceConfig config;
    config.FrequencyKHz = c.typed;
    CorrectOutOfRangeValues(config);
    EXPECT_EQ(config.FrequencyKHz, c.sent);
  }
}

TEST(WriteCorrectionsTest, ProgramAVideoBitRateOutsideItsRangeIsSentAs6000) {
  struct Case {
    int32_t typed;
    int32_t sentA;
  };
  const Case kCases[] = {{20000, 6000},  {499, 6000},   {500, 500},
                         {15000, 15000}, {15001, 6000}, {-1, 6000}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    DeviceConfig config;
    // An in-range frequency, so that the frequency correction plays no part here.
    config.FrequencyKHz = 474000;
    config.Programs[0].VideoKbps = c.typed;
    config.Programs[1].VideoKbps = c.typed;
    CorrectOutOfRangeValues(config);
    EXPECT_EQ(config.Programs[0].VideoKbps, c.sentA);
    // Program B's bit rate is never corrected, whatever its value.
    EXPECT_EQ(config.Programs[1].VideoKbps, c.typed);
  }
}

TEST(WriteCorrectionsTest, PlayFileNameIsCutAtItsFirstDotAnd28CharactersThenGetsTs) {
  const std::string forty(40, 'x');
  const std::string twentyEight(28, 'x');
  struct Case {
    std::string typed;
    std::string sent;
  };
  // The name is cut at its first dot, then to 28 units, then ".ts" is added; for example
  // "concert.final.mpg" becomes "concert" and then "concert.ts", and an empty name becomes ".ts".
  const Case kCases[] = {
      {"concert.final.mpg", "concert.ts"},
      {forty, twentyEight + ".ts"},
      {twentyEight, twentyEight + ".ts"},
      {forty + ".mpg", twentyEight + ".ts"},
      {"", ".ts"},
      {".", ".ts"},
      {".hidden", ".ts"},
      {"show", "show.ts"},
      {"show.ts", "show.ts"},
      // Counted in UTF-16 units, as the box's names are.
      {std::string(30, 'a') + "\u00e9", std::string(28, 'a') + ".ts"},
      {"\u00e9t\u00e9.ts", "\u00e9t\u00e9.ts"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(NormalisePlayFileName(c.typed), c.sent);
  }
}

TEST(WriteCorrectionsTest, LiteModel121LosesSourcesDhcpAndIpOutput) {
  struct Case {
    const char* why;
    uint8_t model;
    int32_t hardwareType;
    int32_t mode;
    int32_t sentMode;
    bool cleared;
  };
  // A hardware type of -1 is treated as LITE; only model 121 is changed, with IP output switched
  // to DVB-T and DVB-C kept.
  const Case kCases[] = {
      {"LITE, IP output", 121, 1, kOutputIp, kOutputDvbT, true},
      {"LITE, DVB-C output", 121, 1, kOutputDvbC, kOutputDvbC, true},
      {"no selection counts as LITE", 121, -1, kOutputIp, kOutputDvbT, true},
      {"FULL keeps everything", 121, 0, kOutputIp, kOutputIp, false},
      {"other models are not touched", 134, 1, kOutputIp, kOutputIp, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    DeviceConfig config;
    config.HardwareType = c.hardwareType;
    config.Mode = c.mode;
    config.AudioSource = 1;
    config.VideoSource = 2;
    config.Dhcp = 1;
    ApplyLiteRules(config, c.model);
    EXPECT_EQ(config.Mode, c.sentMode);
    EXPECT_EQ(config.AudioSource, c.cleared ? 0 : 1);
    EXPECT_EQ(config.VideoSource, c.cleared ? 0 : 2);
    EXPECT_EQ(config.Dhcp, c.cleared ? 0 : 1);
  }
}

TEST(WriteCorrectionsTest, PreparedRecordCarriesEveryCorrection) {
  DeviceConfig config;
  config.FrequencyKHz = 900000;
  config.Programs[0].VideoKbps = 20000;
  config.PlayFileName = "concert.final.mpg";
  // Corrections are applied by PrepareConfigForWrite before encoding, so the decoded record shows
  // what the device would receive.
  PrepareConfigForWrite(config, 128);
  const auto bytes = EncodeConfigRecord(config, 128);
  DeviceConfig sent;
  // A failed decode stops the test before it reads fields of an unset config.
  ASSERT_TRUE(DecodeConfigRecord(bytes.data(), bytes.size(), 128, sent));
  EXPECT_EQ(sent.FrequencyKHz, 474000);
  EXPECT_EQ(sent.Programs[0].VideoKbps, 6000);
  EXPECT_EQ(sent.PlayFileName, "concert.ts");
}

}  // namespace
