#include "page/ConfigValueChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "link/ModelTable.h"
#include "record/ConfigFields.h"
#include "record/FactoryConfig.h"

namespace {

// A rule applies only to a field the model's record carries, with the model's own bounds.
TEST(ConfigValueChecksTest, RulesFollowTheModel) {
  const struct {
    const char* why;
    uint8_t model;
    void (*change)(DeviceConfig&);
    const char* field;  // nullptr: allowed
    const char* warning;
  } kCases[] = {
      {"factory 121", 121, [](DeviceConfig&) {}, nullptr, ""},
      {"factory 142", 142, [](DeviceConfig&) {}, nullptr, ""},
      {"level 29 on 121", 121, [](DeviceConfig& c) { c.LevelAttenuationDb = 29; }, nullptr, ""},
      {"level 16 on 134", 134, [](DeviceConfig& c) { c.LevelAttenuationDb = 16; },
       "LevelAttenuationDb", "Enter an integer between 0 and 15."},
      {"level 15 on 134", 134, [](DeviceConfig& c) { c.LevelAttenuationDb = 15; }, nullptr, ""},
      {"cable QAM not carried on 134", 134, [](DeviceConfig& c) { c.CableQam = 9; }, nullptr, ""},
      {"cable QAM on 121", 121, [](DeviceConfig& c) { c.CableQam = 5; }, "CableQam",
       "Enter an integer between 0 and 4."},
      {"program B not carried on 134", 134,
       [](DeviceConfig& c) { c.Programs[1].AudioBitRate = 255; }, nullptr, ""},
      {"program B on 142", 142, [](DeviceConfig& c) { c.Programs[1].AudioBitRate = 255; },
       "Programs[1].AudioBitRate", "Enter an integer between 0 and 3."},
      {"infra-red on 128 not carried", 128, [](DeviceConfig& c) { c.IrFrequency = 3; }, nullptr,
       ""},
      {"infra-red on 135", 135, [](DeviceConfig& c) { c.IrFrequency = 3; }, "IrFrequency",
       "Enter an integer between 0 and 2."},
      {"LCN type 3", 128, [](DeviceConfig& c) { c.LcnType = 3; }, "LcnType",
       "Enter an integer between 0 and 2."},
      {"mode 144 on 121", 121, [](DeviceConfig& c) { c.Mode = 144; }, "Mode",
       "Enter an integer between 0 and 2."},
      {"play/rec box 2", 134, [](DeviceConfig& c) { c.PlayRecUsb = 2; }, "PlayRecUsb",
       "Enter an integer between 0 and 1."},
      {"EIT text of 101", 121, [](DeviceConfig& c) { c.Programs[0].EitText.assign(101, 't'); },
       "Programs[0].EitText", "Enter no more than 100 characters."},
      // The lists come before the exchange's checks, as in the exchange.
      {"two at once", 121,
       [](DeviceConfig& c) {
         c.Version = 40;
         c.Bandwidth = 3;
       },
       "Bandwidth", "Enter an integer between 0 and 2."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    DeviceConfig config = FactoryConfig(c.model);
    c.change(config);
    const auto outside = FirstValueOutsidePage(config, c.model);
    if (!c.field) {
      EXPECT_FALSE(outside) << outside->field;
      continue;
    }
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->field, c.field);
    EXPECT_EQ(outside->warning, c.warning);
    EXPECT_EQ(FieldOutsidePage(config, c.model, c.field)->warning, c.warning);
  }
}

// A rule is kept only for the models whose record carries its field, so a misspelt name would
// turn the rule off for every model without a word.
TEST(ConfigValueChecksTest, EveryRuleNamesAFieldOfSomeLayout) {
  const std::vector<std::string_view> names = PageRuleNames();
  // The lists, the track bar, the range and length checks and the radios all take part.
  for (const std::string_view judged :
       {"Constellation", "LevelAttenuationDb", "Programs[0].Lcn", "NetworkName", "Mode"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), judged), names.end()) << judged;
  }
  for (const std::string_view name : names) {
    SCOPED_TRACE(name);
    bool carried = false;
    for (const uint8_t model : kOneModelPerLayout) {
      carried = carried || IsConfigFieldCarried(name, model);
    }
    EXPECT_TRUE(carried);
  }
}

}  // namespace
