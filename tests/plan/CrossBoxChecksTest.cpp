/*
 * Checks the clashes found across a rack of boxes: shared or overlapping frequencies, and service
 * ids, LCNs and TS ids repeated within one original network and network. Each case starts from
 * CleanRack, applies one change and compares the findings in order as "error: " or "warning: "
 * lines. Errors come before warnings, and a clash inside a single box raises nothing here.
 */
#include "plan/CrossBoxChecks.h"

#include <gtest/gtest.h>

#include <functional>

#include "link/ModelTable.h"
#include "record/FactoryConfig.h"

namespace {

// Four boxes as a headend would have them: E21 to E24, services 1 to 5 (the two-program box
// carries two), LCNs 1 to 5, TS ids 1 to 4, all in network 8442 of original network 8442.
std::vector<BoxRecord> CleanRack() {
  const uint8_t models[] = {134, 142, 121, 128};
  std::vector<BoxRecord> rack;
  // The counter runs across all boxes, so service ids and LCNs stay unique rack-wide whatever
  // number of programs each model carries.
  int service = 1;
  for (size_t k = 0; k < 4; ++k) {
    BoxRecord box{"/dev/ttyACM" + std::to_string(k), models[k], FactoryConfig(models[k])};
    // This gives 474000, 482000, 490000 and 498000 kHz: 8000 apart, adjacent but not overlapping.
    box.config.FrequencyKHz = 474000 + static_cast<int32_t>(k) * 8000;
    box.config.TsId = static_cast<int32_t>(k) + 1;
    for (int p = 0; p < ProgramCountOf(models[k]); ++p) {
      box.config.Programs[static_cast<size_t>(p)].ServiceId = service;
      box.config.Programs[static_cast<size_t>(p)].Lcn = service;
      ++service;
    }
    rack.push_back(box);
  }
  return rack;
}

std::vector<std::string> Said(const std::vector<CrossBoxFinding>& findings) {
  std::vector<std::string> lines;
  for (const CrossBoxFinding& finding : findings) {
    lines.push_back(std::string(finding.level == PlanLevel::kError ? "error: " : "warning: ") +
                    finding.text);
  }
  return lines;
}

struct CrossCase {
  const char* name;
  std::function<void(std::vector<BoxRecord>&)> change;
  std::vector<std::string> said;
};

const CrossCase kCases[] = {
    {"CleanRack", [](std::vector<BoxRecord>&) {}, {}},
    {"SameFrequency",
     [](std::vector<BoxRecord>& r) { r[3].config.FrequencyKHz = 474000; },
     {"error: same frequency 474000 kHz (E21 +0 kHz): /dev/ttyACM0, /dev/ttyACM3"}},
    {"ThreeOnOneFrequency",
     [](std::vector<BoxRecord>& r) {
       // All three boxes on 490000 kHz make a single finding naming every port, not one finding
       // per pair.
       r[1].config.FrequencyKHz = 490000;
       r[3].config.FrequencyKHz = 490000;
     },
     {"error: same frequency 490000 kHz (E23 +0 kHz): /dev/ttyACM1, /dev/ttyACM2, /dev/ttyACM3"}},
    {"OverlappingChannels",
     [](std::vector<BoxRecord>& r) { r[1].config.FrequencyKHz = 478000; },
     {"error: overlapping channels, 4000 kHz apart: /dev/ttyACM0 474000 kHz (E21 +0 kHz) 8 MHz, "
      "/dev/ttyACM1 478000 kHz (E22 -4000 kHz) 8 MHz"}},
    {"TheWiderBandwidthCounts",
     [](std::vector<BoxRecord>& r) {
       r[1].config.Bandwidth = 0;  // 6 MHz, 7 MHz from the 8 MHz box beside it
       // 481000 kHz is 7000 from box 0. That is less than the 8000 of the wider channel, so it
       // counts as overlapping, while the 8000 spacing in AdjacentChannelsAreFine does not.
       r[1].config.FrequencyKHz = 481000;
     },
     {"error: overlapping channels, 7000 kHz apart: /dev/ttyACM0 474000 kHz (E21 +0 kHz) 8 MHz, "
      "/dev/ttyACM1 481000 kHz (E22 -1000 kHz) 6 MHz"}},
    {"AdjacentChannelsAreFine",
     [](std::vector<BoxRecord>& r) { r[1].config.FrequencyKHz = 482000; },
     {}},
    {"IpOutputSharesNoFrequency",
     [](std::vector<BoxRecord>& r) {
       // IP output claims no frequency, so matching box 0's 474000 kHz raises nothing.
       r[2].config.Mode = kOutputIp;
       r[2].config.FrequencyKHz = 474000;
     },
     {}},
    {"SameServiceIdInOneNetwork",
     [](std::vector<BoxRecord>& r) { r[3].config.Programs[0].ServiceId = 2; },
     {"error: same service id 2 in original network 8442, network 8442: /dev/ttyACM1 A, "
      "/dev/ttyACM3 A"}},
    {"SameServiceIdInAnotherNetworkIsFine",
     [](std::vector<BoxRecord>& r) {
       r[3].config.Programs[0].ServiceId = 2;
       r[3].config.NetworkId = 9000;
     },
     {}},
    {"SameLcnOfProgramB",
     [](std::vector<BoxRecord>& r) { r[0].config.Programs[0].Lcn = 3; },
     {"error: same LCN 3 in original network 8442, network 8442: /dev/ttyACM0 A, /dev/ttyACM1 B"}},
    {"SameLcnUnderAnotherOriginalNetworkIsFine",
     [](std::vector<BoxRecord>& r) {
       // Changing only the original network id clears the clash, so LCNs are grouped by original
       // network as well as network.
       r[0].config.Programs[0].Lcn = 3;
       r[0].config.OriginalNetworkId = 1;
     },
     {}},
    {"TwoProgramsOfOneBoxAreItsOwnCheck",
     [](std::vector<BoxRecord>& r) { r[1].config.Programs[1].Lcn = 2; },
     {}},
    {"SameTsIdIsAWarning",
     [](std::vector<BoxRecord>& r) { r[2].config.TsId = 1; },
     {"warning: same TS id 1 in original network 8442, network 8442: /dev/ttyACM0, /dev/ttyACM2"}},
    {"ErrorsFirst",
     [](std::vector<BoxRecord>& r) {
       // Both clashes involve the same two boxes, yet the LCN error is listed before the TS id
       // warning.
       r[2].config.TsId = 1;
       r[2].config.Programs[0].Lcn = 1;
     },
     {"error: same LCN 1 in original network 8442, network 8442: /dev/ttyACM0 A, /dev/ttyACM2 A",
      "warning: same TS id 1 in original network 8442, network 8442: /dev/ttyACM0, /dev/ttyACM2"}},
};

class CrossBoxChecksTest : public testing::TestWithParam<CrossCase> {};

TEST_P(CrossBoxChecksTest, SaysWhatClashes) {
  std::vector<BoxRecord> rack = CleanRack();
  GetParam().change(rack);
  EXPECT_EQ(Said(CheckAcrossBoxes(rack)), GetParam().said);
}

// Each instance is named after its case, so case names must stay distinct and valid as test names.
INSTANTIATE_TEST_SUITE_P(Cases, CrossBoxChecksTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CrossCase>& info) {
                           return info.param.name;
                         });

// Pins the layout the cases rely on: the second box carries two programs, which shifts the later
// boxes to services 4 and 5.
TEST(CrossBoxRackTest, TheCleanRackIsAsDescribed) {
  const std::vector<BoxRecord> rack = CleanRack();
  EXPECT_EQ(rack[1].config.Programs[0].ServiceId, 2);
  EXPECT_EQ(rack[1].config.Programs[1].ServiceId, 3);
  EXPECT_EQ(rack[2].config.Programs[0].ServiceId, 4);
  EXPECT_EQ(rack[3].config.Programs[0].Lcn, 5);
}

}  // namespace
