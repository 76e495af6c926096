/*
 * Checks what PlanOfRecord finds in one box record, and the load and capacity it totals. Load is
 * summed per carried program and compared with the channel capacity. The checks also look for
 * repeated or reserved PIDs, repeated service ids and LCNs, and frequencies off the raster. Each
 * case changes the model's factory record and compares the English findings, with errors first.
 */
#include "plan/RecordChecks.h"

#include <gtest/gtest.h>

#include <functional>

#include "plan/PlanTexts.h"
#include "plan/ProgramLoad.h"
#include "record/FactoryConfig.h"

namespace {

// In these tests only 142 carries program B; 134 and 121 carry program A alone.
constexpr uint8_t kTwoPrograms = 142;
constexpr uint8_t kOneProgram = 134;
constexpr uint8_t kMultiMode = 121;

// The findings in words, each with its level: "error: PID 256 used more than once: A PMT, B PMT".
std::vector<std::string> Said(const SignalPlan& plan) {
  std::vector<std::string> lines;
  for (const PlanFinding& finding : plan.findings) {
    lines.push_back(std::string(finding.level == PlanLevel::kError ? "error: " : "warning: ") +
                    PlanFindingText(finding, 0));
  }
  return lines;
}

// Load is (video + audio kb/s) × 1000, plus 5 %, plus 150000 b/s. Audio index 0 is 128, 1 is 192
// and 3 is 320; an index of no item counts as 320, and negative video counts as zero.
TEST(ProgramLoadTest, VideoAndTheAudioListsRateWithFivePercentAndAFixedShareAProgram) {
  ProgramConfig program;
  program.VideoKbps = 6000;
  program.AudioBitRate = 1;  // 192
  EXPECT_EQ(ProgramLoadBps(program), 6192000 + 309600 + 150000);
  program.AudioBitRate = 0;
  EXPECT_EQ(ProgramLoadBps(program), 6128000 + 306400 + 150000);
  program.AudioBitRate = 3;
  EXPECT_EQ(ProgramLoadBps(program), 6320000 + 316000 + 150000);
  program.AudioBitRate = 7;  // no item: counted as the highest
  EXPECT_EQ(ProgramLoadBps(program), 6320000 + 316000 + 150000);
  program.AudioBitRate = -1;
  EXPECT_EQ(ProgramLoadBps(program), 6320000 + 316000 + 150000);
  program.VideoKbps = -500;
  EXPECT_EQ(ProgramLoadBps(program), 320000 + 16000 + 150000);
}

// The factory program loads 6651600 b/s, and loadBps adds B's 3501600 only for the model that
// carries B.
TEST(ProgramLoadTest, TheTwoProgramModelCarriesBothOthersOnlyA) {
  DeviceConfig config = FactoryConfig(kTwoPrograms);
  config.Programs[1].VideoKbps = 3000;
  EXPECT_EQ(ProgramLoadsBps(config, kTwoPrograms),
            (std::vector<int64_t>{6651600, 3192000 + 159600 + 150000}));
  EXPECT_EQ(ProgramLoadsBps(config, kOneProgram), std::vector<int64_t>{6651600});
  const SignalPlan plan = PlanOfRecord(config, kTwoPrograms);
  EXPECT_EQ(plan.loadBps, 6651600 + 3501600);
}

struct CheckCase {
  const char* name;
  uint8_t model;
  std::function<void(DeviceConfig&)> change;
  std::vector<std::string> said;
};

// The factory record of each model is clean: 64QAM 2/3 1/32 on E21, 6.2 Mb/s a program,
// PIDs 256.. and 512.., service ids and LCNs 1 and 2.
const CheckCase kCases[] = {
    {"FactoryTwoPrograms", kTwoPrograms, [](DeviceConfig&) {}, {}},
    {"FactoryMultiMode", kMultiMode, [](DeviceConfig&) {}, {}},
    {"Above90Percent",
     kTwoPrograms,
     [](DeviceConfig& c) { c.Programs[0].VideoKbps = 15000; },  // 22.75 of 24.13
     {"warning: Programs use over 90 % of the channel"}},
    {"AboveTheChannel",
     kTwoPrograms,
     [](DeviceConfig& c) {
       // A at 15000 kb/s loads 16101600 b/s and B at 9000 loads 9801600, together 25903200 b/s.
       c.Programs[0].VideoKbps = 15000;
       c.Programs[1].VideoKbps = 9000;  // 25.90 of 24.13
     },
     {"error: Overload: programs exceed the channel"}},
    {"QpskHalfQuarterTakesNo15000",
     kOneProgram,
     [](DeviceConfig& c) {
       // This is the smallest 8 MHz capacity, 4.98 Mb/s, against a single program loading 16.10
       // Mb/s.
       c.Constellation = 0;
       c.CodeRate = 0;
       c.GuardInterval = 3;  // 4.98 Mb/s
       c.Programs[0].VideoKbps = 15000;
     },
     {"error: Overload: programs exceed the channel"}},
    {"IpHasNoChannelToOverload",
     kMultiMode,
     [](DeviceConfig& c) {
       // In IP mode, neither a low-rate setting nor a frequency outside the bands raises a
       // finding.
       c.Mode = kOutputIp;
       c.Constellation = 0;
       c.CodeRate = 0;
       c.Programs[0].VideoKbps = 15000;
       c.FrequencyKHz = 300000;
     },
     {}},
    {"CableCapacity",
     kMultiMode,
     [](DeviceConfig& c) {
       c.Mode = kOutputDvbC;
       c.SymbolRate = 1000;  // QAM256: 7.37 Mb/s
       // Cable capacity comes from SymbolRate and CableQam alone. 7000 + 192 kb/s loads 7.70 Mb/s,
       // over 7.37.
       c.Programs[0].VideoKbps = 7000;
     },
     {"error: Overload: programs exceed the channel"}},
    {"SamePmtPidInBothPrograms",
     kTwoPrograms,
     [](DeviceConfig& c) { c.Programs[1].PmtPid = 256; },
     {"error: PID 256 used more than once: A PMT, B PMT"}},
    {"VideoOfBIsAudioOfA",
     kTwoPrograms,
     [](DeviceConfig& c) { c.Programs[1].VideoPid = 258; },
     {"error: PID 258 used more than once: A AUDIO, B VIDEO"}},
    {"OneProgramsPmtIsItsOwnVideo",
     kOneProgram,
     [](DeviceConfig& c) { c.Programs[0].VideoPid = 256; },
     {"error: PID 256 used more than once: A PMT, A VIDEO"}},
    {"ThreeStreamsOnePid",
     kTwoPrograms,
     [](DeviceConfig& c) {
       // One finding lists every stream on the PID, by program and then PMT, VIDEO, AUDIO, rather
       // than one finding per pair.
       c.Programs[1].VideoPid = 256;
       c.Programs[1].AudioPid = 256;
     },
     {"error: PID 256 used more than once: A PMT, B VIDEO, B AUDIO"}},
    {"ReservedPids",
     kTwoPrograms,
     [](DeviceConfig& c) {
       // The range 0 to 31 is reserved, so 31 is flagged but 32 is not.
       c.Programs[0].AudioPid = 0x1F;
       c.Programs[1].VideoPid = 0;
       c.Programs[1].PmtPid = 0x20;  // the first free one
     },
     {"error: PID 31 is reserved for tables (0-31): A AUDIO",
      "error: PID 0 is reserved for tables (0-31): B VIDEO"}},
    {"SameServiceId",
     kTwoPrograms,
     [](DeviceConfig& c) { c.Programs[1].ServiceId = 1; },
     {"error: Programs A and B have the same service id 1"}},
    {"SameLcn",
     kTwoPrograms,
     [](DeviceConfig& c) { c.Programs[0].Lcn = 2; },
     {"error: Programs A and B have the same LCN 2"}},
    {"ProgramBNotCarriedIsNotChecked",
     kOneProgram,
     [](DeviceConfig& c) { c.Programs[1] = c.Programs[0]; },
     {}},
    {"OffsetWithinTheTolerance", kOneProgram, [](DeviceConfig& c) { c.FrequencyKHz = 474167; }, {}},
    {"OffsetBeyondTheTolerance",
     kOneProgram,
     [](DeviceConfig& c) { c.FrequencyKHz = 473832; },
     {"warning: Not on a channel centre; nearest E21 474000 kHz"}},
    {"BetweenTwoChannels",
     kOneProgram,
     [](DeviceConfig& c) { c.FrequencyKHz = 483000; },
     {"warning: Not on a channel centre; nearest E22 482000 kHz"}},
    {"SevenMHzIsHeldToBandThree",
     kOneProgram,
     [](DeviceConfig& c) { c.Bandwidth = 1; },
     {"warning: Not on a channel centre; nearest E12 226500 kHz"}},
    {"SevenMHzOnE8",
     kOneProgram,
     [](DeviceConfig& c) {
       // E8 is a 7 MHz channel centred at 198500 kHz, so this record is on the raster.
       c.Bandwidth = 1;
       c.FrequencyKHz = 198500;
     },
     {}},
    {"SixMHzHasNoRaster",
     kOneProgram,
     [](DeviceConfig& c) {
       // No band has 6 MHz channels, so no raster warning is given at any frequency.
       c.Bandwidth = 0;
       c.FrequencyKHz = 475000;
     },
     {}},
    {"CableIsNotHeldToTheRaster",
     kMultiMode,
     [](DeviceConfig& c) {
       // 306000 kHz lies outside both bands, yet cable output gets no raster warning.
       c.Mode = kOutputDvbC;
       c.FrequencyKHz = 306000;
     },
     {}},
    {"ErrorsComeFirst",
     kTwoPrograms,
     [](DeviceConfig& c) {
       // The LCN error comes first, then the load warning, then the raster warning.
       c.FrequencyKHz = 476000;
       c.Programs[0].VideoKbps = 15000;
       c.Programs[1].Lcn = 1;
     },
     {"error: Programs A and B have the same LCN 1",
      "warning: Programs use over 90 % of the channel",
      "warning: Not on a channel centre; nearest E21 474000 kHz"}},
};

class RecordChecksTest : public testing::TestWithParam<CheckCase> {};

TEST_P(RecordChecksTest, SaysWhatIsWrong) {
  DeviceConfig config = FactoryConfig(GetParam().model);
  GetParam().change(config);
  const SignalPlan plan = PlanOfRecord(config, GetParam().model);
  EXPECT_EQ(Said(plan), GetParam().said);
  // Because errors are listed first, the first expected line alone decides whether HasErrors must
  // be true.
  const bool errors = !GetParam().said.empty() && GetParam().said.front().starts_with("error");
  EXPECT_EQ(plan.HasErrors(), errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordChecksTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CheckCase>& info) {
                           return info.param.name;
                         });

// A frequency outside the bands leaves no channel, while IP output leaves no limit, capacity or
// channel but still totals the load.
TEST(SignalPlanTest, HoldsTheChannelCapacityAndLoad) {
  DeviceConfig config = FactoryConfig(kTwoPrograms);
  SignalPlan plan = PlanOfRecord(config, kTwoPrograms);
  EXPECT_TRUE(plan.hasChannelLimit);
  EXPECT_EQ(plan.capacityBps, 24128342);
  EXPECT_EQ(plan.loadBps, 2 * 6651600);
  ASSERT_TRUE(plan.channel);
  EXPECT_EQ(ChannelText(*plan.channel), "E21 +0 kHz");

  config.FrequencyKHz = 300000;
  plan = PlanOfRecord(config, kTwoPrograms);
  EXPECT_FALSE(plan.channel);

  config = FactoryConfig(kMultiMode);
  config.Mode = kOutputIp;
  plan = PlanOfRecord(config, kMultiMode);
  EXPECT_FALSE(plan.hasChannelLimit);
  EXPECT_FALSE(plan.capacityBps);
  EXPECT_FALSE(plan.channel);
  EXPECT_EQ(plan.loadBps, 6651600);
}

}  // namespace
