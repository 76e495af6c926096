/*
 * Checks how DecodeConfigRecord fills a configuration that already holds values: which fields a
 * record overwrites, which it resets to fixed values and which it leaves alone. Each case starts
 * from StaleConfig and reads fields back as text through GetConfigField, so expectations are
 * written as strings. Records cut short show optional tail fields taking their absent values, and
 * the last test shows received values the page cannot show being clamped.
 */
#include <gtest/gtest.h>

#include "record/ConfigFields.h"
#include "record/ConfigRecord.h"

namespace {

struct Expected {
  const char* field;
  const char* value;
};

// Fields are looked up by name; an unknown name fails the ASSERT, which ends this call before any
// later field is checked.
void ExpectFields(const DeviceConfig& config, std::initializer_list<Expected> fields) {
  for (const auto& f : fields) {
    SCOPED_TRACE(f.field);
    const auto got = GetConfigField(config, f.field);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->value, f.value);
  }
}

std::vector<uint8_t> Prefix(const std::vector<uint8_t>& bytes, size_t length) {
  // The caller must pass a length no greater than bytes.size().
  return std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
}

// Values a decode must overwrite, so that a field left alone shows.
DeviceConfig StaleConfig() {
  // Fields a record should overwrite hold 7 or "old"; CableQam, SymbolRate and Programs[1].Name
  // hold values some records are expected to keep.
  DeviceConfig config;
  config.HardwareType = 7;
  config.AllowVbr = 7;
  config.H264Profile = 7;
  config.Programs[0].EitName = "old";
  config.Programs[0].EitText = "old";
  config.Programs[0].AudioCodec = 7;
  config.VideoCodec = 7;
  config.EchoTail = 7;
  config.Ttl = 7;
  config.EchoPlay = 7;
  config.PlayFileName = "old";
  config.PlayRecUsb = 7;
  config.ScheduleCount = 7;
  config.IrFrequency = 7;
  config.CableQam = 3;
  config.SymbolRate = 6875;
  config.Programs[1].Name = "kept";
  return config;
}

TEST(ConfigRecordReadTest, MultiModeTailFieldsTakeTheirAbsentValuesOnceTheRecordEnds) {
  // The tail adds 11 bytes to the 67: three one-byte fields, two one-letter texts of 2 bytes each
  // with their terminators, then four one-byte fields, for 78.
  DeviceConfig sent;  // empty texts: the mandatory part is 67 bytes
  sent.HardwareType = 1;
  sent.AllowVbr = 1;
  sent.H264Profile = 0;
  sent.Programs[0].EitName = "E";
  sent.Programs[0].EitText = "T";
  sent.Programs[0].AudioCodec = 1;
  sent.VideoCodec = 2;
  sent.EchoTail = 0;
  sent.Ttl = 9;
  const auto bytes = EncodeConfigRecord(sent, 121);
  ASSERT_EQ(bytes.size(), 78u);

  struct TailField {
    const char* name;
    size_t endsAt;
    const char* sent;
    const char* absent;
  };
  // endsAt is the prefix length at which the field is complete; shorter prefixes must give the
  // absent value, which is not always zero (H264Profile 1, EchoTail 1, Ttl 64).
  const TailField kTail[] = {
      {"HardwareType", 68, "1", "0"},
      {"AllowVbr", 69, "1", "0"},
      {"H264Profile", 70, "0", "1"},
      {"Programs[0].EitName", 72, "E", ""},
      {"Programs[0].EitText", 74, "T", ""},
      {"Programs[0].AudioCodec", 75, "1", "0"},
      {"VideoCodec", 76, "2", "0"},
      {"EchoTail", 77, "0", "1"},
      {"Ttl", 78, "9", "64"},
  };
  // 71 and 73 are skipped because they cut inside a text, and ConfigRecordBoundsTest shows such
  // cuts are refused.
  for (size_t length : {67, 68, 69, 70, 72, 74, 75, 76, 77, 78}) {
    SCOPED_TRACE(length);
    const auto cut = Prefix(bytes, length);
    DeviceConfig config = StaleConfig();
    ASSERT_TRUE(DecodeConfigRecord(cut.data(), cut.size(), 121, config));
    for (const auto& field : kTail) {
      // At length 70, for example, H264Profile (ends at 70) reads the sent "0" while EitName (ends
      // at 72) reads "".
      ExpectFields(config, {{field.name, length >= field.endsAt ? field.sent : field.absent}});
    }
  }
}

// A multi-mode record carries no play fields, schedule or infra-red byte.
TEST(ConfigRecordReadTest, MultiModeRecordClearsThePlayFieldsAndKeepsWhatItDoesNotCarry) {
  const auto bytes = EncodeConfigRecord(DeviceConfig{}, 121);
  DeviceConfig config = StaleConfig();
  ASSERT_TRUE(DecodeConfigRecord(bytes.data(), bytes.size(), 121, config));
  // The play fields and ScheduleCount are reset, while IrFrequency keeps its 7 and program B's
  // name survives.
  ExpectFields(config, {{"EchoPlay", "0"},
                        {"PlayFileName", ""},
                        {"PlayRecUsb", "0"},
                        {"ScheduleCount", "0"},
                        {"IrFrequency", "7"},
                        {"Programs[1].Name", "kept"}});
}

TEST(ConfigRecordReadTest, TerrestrialOptionalFieldsAreReadWhileBytesRemain) {
  DeviceConfig sent;  // empty texts: the record up to LogoName is 40 bytes
  sent.EchoPlay = 3;
  sent.PlayFileName = "p.ts";
  sent.PlayRecUsb = 1;
  sent.ScheduleCount = 1;
  sent.Schedule[0].FileName = "s";
  sent.IrFrequency = 2;
  const auto bytes = EncodeConfigRecord(sent, 134);
  // 40 + EchoPlay 1 + "p.ts" with terminator 5 + PlayRecUsb 1 + count 1 + one 16-byte entry named
  // "s" + infra-red 1 = 65.
  ASSERT_EQ(bytes.size(), 40u + 1 + 5 + 1 + 1 + 16 + 1);

  struct Case {
    size_t length;
    std::initializer_list<Expected> fields;
  };
  // 40, 46, 47, 64 and 65 are the boundaries between optional parts; at each cut the later parts
  // show their absent values.
  const Case kCases[] = {
      {40,
       {{"EchoPlay", "0"},
        {"PlayFileName", ""},
        {"PlayRecUsb", "0"},
        {"ScheduleCount", "0"},
        {"IrFrequency", "0"}}},
      {46,
       {{"EchoPlay", "3"},
        {"PlayFileName", "p.ts"},
        {"PlayRecUsb", "0"},
        {"ScheduleCount", "0"},
        {"IrFrequency", "0"}}},
      {47, {{"PlayRecUsb", "1"}, {"ScheduleCount", "0"}, {"IrFrequency", "0"}}},
      {64, {{"ScheduleCount", "1"}, {"Schedule[0].FileName", "s"}, {"IrFrequency", "0"}}},
      {65, {{"ScheduleCount", "1"}, {"IrFrequency", "2"}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.length);
    const auto cut = Prefix(bytes, c.length);
    DeviceConfig config = StaleConfig();
    ASSERT_TRUE(DecodeConfigRecord(cut.data(), cut.size(), 134, config));
    ExpectFields(config, c.fields);
  }
}

TEST(ConfigRecordReadTest, ModelWithoutSchedulePartKeepsItsInfraRedCarrier) {
  const auto bytes = EncodeConfigRecord(DeviceConfig{}, 128);
  DeviceConfig config = StaleConfig();
  ASSERT_TRUE(DecodeConfigRecord(bytes.data(), bytes.size(), 128, config));
  // Model 128 has no schedule part, so ScheduleCount resets to 0 but IrFrequency keeps its 7.
  ExpectFields(config, {{"IrFrequency", "7"}, {"ScheduleCount", "0"}});
}

// Fields outside the terrestrial layout get fixed shown values rather than keeping their old ones,
// except CableQam, SymbolRate and program B's name.
TEST(ConfigRecordReadTest, TerrestrialRecordGivesTheFieldsItDoesNotCarryTheirShownValues) {
  const auto bytes = EncodeConfigRecord(DeviceConfig{}, 134);
  DeviceConfig config = StaleConfig();
  config.Mode = kOutputDvbC;
  config.HdLcn = 9;
  config.Mac = {1, 2, 3, 4, 5, 6};
  ASSERT_TRUE(DecodeConfigRecord(bytes.data(), bytes.size(), 134, config));
  // Mode reads "1" although the stale configuration held kOutputDvbC.
  ExpectFields(config, {{"Mode", "1"},
                        {"EchoAfterTsId", "1"},
                        {"HdLcn", "0"},
                        {"AudioSource", "0"},
                        {"VideoSource", "0"},
                        {"EchoSource1", "0"},
                        {"EchoSource2", "50"},
                        {"EchoSource3", "0"},
                        {"StrictCbr", "1"},
                        {"IpProtocol", "0"},
                        {"IpDestAddress", "192.168.1.12"},
                        {"IpPort", "0"},
                        {"Ttl", "64"},
                        {"EchoPort1", "0"},
                        {"EchoPort2", "0"},
                        {"HdmiPcmVolume", "0"},
                        {"Mac", "00:00:00:00:00:00"},
                        {"Dhcp", "1"},
                        {"IpAddress", "192.168.1.10"},
                        {"IpMask", "255.255.255.0"},
                        {"IpGateway", "192.168.1.1"},
                        {"HardwareType", "1"},
                        {"AllowVbr", "0"},
                        {"H264Profile", "0"},
                        {"VideoCodec", "0"},
                        {"EchoTail", "1"},
                        {"CableQam", "3"},
                        {"SymbolRate", "6875"},
                        {"Programs[1].Name", "kept"}});
}

// Some received values are limited on decode; each row gives the model, the value sent and the
// value kept.
TEST(ConfigRecordReadTest, ReceivedValuesThePageCannotShowAreClamped) {
  struct Case {
    const char* why;
    uint8_t model;
    const char* field;
    const char* sent;
    const char* kept;
  };
  // Attenuation above 29 becomes 29; program A's AudioBitRate above 3 becomes 3 while program B's
  // is not limited; LcnType 4 or 5 becomes 0 while 3 passes.
  const Case kCases[] = {
      {"attenuation above 29", 121, "LevelAttenuationDb", "40", "29"},
      {"attenuation 29", 128, "LevelAttenuationDb", "29", "29"},
      {"attenuation 30 terrestrial", 134, "LevelAttenuationDb", "30", "29"},
      {"program A bit rate", 121, "Programs[0].AudioBitRate", "7", "3"},
      {"program A bit rate 3", 142, "Programs[0].AudioBitRate", "3", "3"},
      {"program B bit rate", 142, "Programs[1].AudioBitRate", "7", "7"},
      {"LcnType 5", 121, "LcnType", "5", "0"},
      {"LcnType 4", 142, "LcnType", "4", "0"},
      {"LcnType 3 passes", 128, "LcnType", "3", "3"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    DeviceConfig sent;
    // SetConfigField must accept the sent value so the round trip starts from it.
    ASSERT_EQ(SetConfigField(sent, c.model, c.field, c.sent), SetFieldResult::kOk);
    const auto bytes = EncodeConfigRecord(sent, c.model);
    DeviceConfig config;
    ASSERT_TRUE(DecodeConfigRecord(bytes.data(), bytes.size(), c.model, config));
    ExpectFields(config, {{c.field, c.kept}});
  }
}

}  // namespace
