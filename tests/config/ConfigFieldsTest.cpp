/*
 * Checks access to DeviceConfig by field name. GetConfigField shows a field's kind and text as the
 * record would carry it. SetConfigField refuses unknown names, fields the model's record does not
 * carry, text that does not parse, and values too wide for the wire, and on any refusal leaves the
 * configuration as it was. ListConfigFields names the fields a model carries, in declared order,
 * following ScheduleCount. The last test ties them together: every listed field must take back its
 * own shown text and leave the configuration equal to before.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "record/ConfigFields.h"
#include "record/FactoryConfig.h"

namespace {

std::vector<std::string> NamesOf(const std::vector<ConfigFieldValue>& fields) {
  std::vector<std::string> names;
  for (const auto& field : fields) {
    names.push_back(field.name);
  }
  return names;
}

bool Lists(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(ConfigFieldsTest, ValuesAreShownAsTheRecordCarriesThem) {
  DeviceConfig config = FactoryConfig(121);
  // -1 is shown as 255, the value one unsigned byte carries; the 256 case below confirms that
  // width.
  config.Bandwidth = -1;
  // A MAC shows as six lower-case hex pairs joined by colons.
  config.Mac = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
  struct Case {
    const char* name;
    ConfigFieldKind kind;
    const char* value;
  };
  // GetConfigField reaches Schedule[9] even though the factory count lies below it; only the
  // listing follows the count.
  const Case kCases[] = {
      {"FrequencyKHz", ConfigFieldKind::kNumber, "474000"},
      {"Bandwidth", ConfigFieldKind::kNumber, "255"},
      {"NetworkName", ConfigFieldKind::kText, "HD Network"},
      {"Programs[0].Lcn", ConfigFieldKind::kNumber, "1"},
      {"Programs[0].Name", ConfigFieldKind::kText, "HD Channel 1"},
      {"Mac", ConfigFieldKind::kMac, "00:1a:2b:3c:4d:5e"},
      {"Schedule[9].FileName", ConfigFieldKind::kText, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto field = GetConfigField(config, c.name);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->name, c.name);
    EXPECT_EQ(field->kind, c.kind);
    EXPECT_EQ(field->value, c.value);
  }
}

TEST(ConfigFieldsTest, SettingAFieldChecksItsNameModelAndWireWidth) {
  struct Case {
    uint8_t model;
    const char* name;
    const char* value;
    SetFieldResult result;
  };
  // Widths follow from the limits: FrequencyKHz takes up to 4294967295 and TsId up to 65535.
  // ScheduleCount may be 10, with indexes 0 to 9. Too many digits is out of range rather than bad,
  // and a name valid in general but absent from the model's record is not carried rather than
  // unknown.
  const Case kCases[] = {
      {134, "FrequencyKHz", "474000", SetFieldResult::kOk},
      {134, "FrequencyKHz", "4294967295", SetFieldResult::kOk},
      {134, "FrequencyKHz", "4294967296", SetFieldResult::kOutOfRange},
      {134, "TsId", "65535", SetFieldResult::kOk},
      {134, "TsId", "65536", SetFieldResult::kOutOfRange},
      {134, "Bandwidth", "256", SetFieldResult::kOutOfRange},
      {134, "Programs[0].Lcn", "-1", SetFieldResult::kOutOfRange},
      {134, "ScheduleCount", "10", SetFieldResult::kOk},
      {134, "ScheduleCount", "11", SetFieldResult::kOutOfRange},
      {134, "Schedule[9].StartDate", "132645121", SetFieldResult::kOk},
      {134, "Schedule[0].StartMinute", "65536", SetFieldResult::kOutOfRange},
      {134, "TsId", "abc", SetFieldResult::kBadValue},
      {134, "TsId", "", SetFieldResult::kBadValue},
      {134, "TsId", "12x", SetFieldResult::kBadValue},
      {134, "TsId", "99999999999999999999999", SetFieldResult::kOutOfRange},
      {134, "NetworkName", "My net", SetFieldResult::kOk},
      {121, "Mac", "00:1a:2b:3c:4d:5e", SetFieldResult::kOk},
      {121, "Mac", "00:1a:2b:3c:4d", SetFieldResult::kBadValue},
      {121, "Mac", "00-1a-2b-3c-4d-5e", SetFieldResult::kBadValue},
      {121, "Mac", "0g:1a:2b:3c:4d:5e", SetFieldResult::kBadValue},
      {121, "Mac", "-1:1a:2b:3c:4d:5e", SetFieldResult::kBadValue},
      {134, "Frequency", "1", SetFieldResult::kUnknownName},
      {134, "Programs[2].Lcn", "1", SetFieldResult::kUnknownName},
      {134, "Programs[0].Colour", "1", SetFieldResult::kUnknownName},
      {134, "Programs[0]Lcn", "1", SetFieldResult::kUnknownName},
      {134, "Programs[x].Lcn", "1", SetFieldResult::kUnknownName},
      {134, "Lcn", "1", SetFieldResult::kUnknownName},
      {134, "Schedule[10].Action", "1", SetFieldResult::kUnknownName},
      {134, "Programs[0].StartDate", "1", SetFieldResult::kUnknownName},
      {134, "Mac", "00:1a:2b:3c:4d:5e", SetFieldResult::kNotCarried},
      {134, "Programs[1].Lcn", "2", SetFieldResult::kNotCarried},
      {142, "Programs[1].Lcn", "2", SetFieldResult::kOk},
      {121, "PlayFileName", "a.ts", SetFieldResult::kNotCarried},
      {121, "Schedule[0].Action", "1", SetFieldResult::kNotCarried},
      {128, "IrFrequency", "1", SetFieldResult::kNotCarried},
      {128, "ScheduleCount", "1", SetFieldResult::kNotCarried},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + "=" + c.value);
    // Each case starts from the model's factory configuration, so a refused set can be checked
    // against an unchanged copy.
    DeviceConfig config = FactoryConfig(c.model);
    const DeviceConfig before = config;
    EXPECT_EQ(SetConfigField(config, c.model, c.name, c.value), c.result);
    // After a successful set, reading the field back must give exactly the text given, so every
    // accepted value here is already in its shown form.
    if (c.result == SetFieldResult::kOk) {
      const auto field = GetConfigField(config, c.name);
      ASSERT_TRUE(field);
      EXPECT_EQ(field->value, c.value);
    } else {
      EXPECT_EQ(config, before);
    }
  }
}

// The length 3 keeps the zero character inside the value instead of ending the string there.
TEST(ConfigFieldsTest, TextWithAZeroCharacterIsRefused) {
  DeviceConfig config;
  EXPECT_EQ(SetConfigField(config, 134, "NetworkName", std::string_view("a\0b", 3)),
            SetFieldResult::kBadValue);
  EXPECT_EQ(config.NetworkName, "");
}

TEST(ConfigFieldsTest, MacIsTakenInEitherCaseAndShownInLowerCase) {
  DeviceConfig config;
  // Upper-case digits parse like lower-case ones; only the shown text is normalized.
  ASSERT_EQ(SetConfigField(config, 121, "Mac", "00:1A:2B:3c:4d:FF"), SetFieldResult::kOk);
  EXPECT_EQ(config.Mac, (std::array<int32_t, 6>{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0xFF}));
  EXPECT_EQ(GetConfigField(config, "Mac")->value, "00:1a:2b:3c:4d:ff");
}

TEST(ConfigFieldsTest, ListedFieldsAreThoseTheModelsRecordCarries) {
  DeviceConfig config = FactoryConfig(134);
  // With a count of 2, entries 0 and 1 are listed and entry 2 is not.
  config.ScheduleCount = 2;
  const auto schedule = NamesOf(ListConfigFields(config, 134));
  EXPECT_EQ(schedule.front(), "Reference");
  EXPECT_TRUE(Lists(schedule, "Schedule[1].FileName"));
  EXPECT_FALSE(Lists(schedule, "Schedule[2].StartDate"));
  EXPECT_TRUE(Lists(schedule, "IrFrequency"));
  EXPECT_FALSE(Lists(schedule, "Programs[1].Lcn"));
  EXPECT_FALSE(Lists(schedule, "Mac"));

  // Model 121 carries a MAC and the programs' EIT text but neither a play file nor a schedule.
  const auto multiMode = NamesOf(ListConfigFields(FactoryConfig(121), 121));
  EXPECT_TRUE(Lists(multiMode, "Mac"));
  EXPECT_TRUE(Lists(multiMode, "Programs[0].EitText"));
  EXPECT_FALSE(Lists(multiMode, "PlayFileName"));
  EXPECT_FALSE(Lists(multiMode, "ScheduleCount"));

  const auto twoPrograms = NamesOf(ListConfigFields(FactoryConfig(142), 142));
  const auto lcnA = std::find(twoPrograms.begin(), twoPrograms.end(), "Programs[0].Lcn");
  const auto lcnB = std::find(twoPrograms.begin(), twoPrograms.end(), "Programs[1].Lcn");
  const auto logo = std::find(twoPrograms.begin(), twoPrograms.end(), "LogoName");
  ASSERT_NE(lcnB, twoPrograms.end());
  EXPECT_LT(lcnA, lcnB);  // program A's fields, then program B's, in declared order
  EXPECT_LT(lcnB, logo);
  EXPECT_FALSE(Lists(NamesOf(ListConfigFields(FactoryConfig(128), 128)), "IrFrequency"));
}

TEST(ConfigFieldsTest, EveryListedFieldTakesBackTheValueItShows) {
  // Every model with its own layout is covered, so each one's listed fields must round-trip.
  for (uint8_t model : {121, 128, 134, 142}) {
    SCOPED_TRACE(static_cast<int>(model));
    DeviceConfig config = FactoryConfig(model);
    // Model 134 gets one schedule entry so that an entry's fields are listed and set too; the
    // other models list none.
    config.ScheduleCount = model == 134 ? 1 : 0;
    const DeviceConfig before = config;
    for (const auto& field : ListConfigFields(config, model)) {
      SCOPED_TRACE(field.name);
      // Setting fields in list order with their shown text must succeed every time and, taken
      // together, change nothing.
      EXPECT_EQ(SetConfigField(config, model, field.name, field.value), SetFieldResult::kOk);
    }
    EXPECT_EQ(config, before);
  }
}

}  // namespace
