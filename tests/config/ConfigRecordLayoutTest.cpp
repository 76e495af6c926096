/*
 * Pins the byte layout of configuration records for several model codes, using hand-written hex
 * records and encoded lengths. Records decoded from hex are encoded again and compared with the
 * input, so those tests check both directions; the others encode a configuration and inspect its
 * length or a head or tail slice. Codes 129 and 130 are shown to take model 134's layout.
 */
#include <gtest/gtest.h>

#include "config/HexBytes.h"
#include "record/ConfigRecord.h"
#include "record/WriteCorrections.h"

namespace {

// A model-128 record: one program, so LcnType (02) sits right after the service id.
constexpr const char* kOneProgramRecord =
    "52 00  01 02  90 3B 07 00  02 01 02 03 01 05  07  34 12  78 56  4E 00  01 00"
    "  02 01  02  05 00  41 00  00 01 01 01 02 01 70 17  01 01  00 00"
    "  00  09  76 2E 74 73 00  01";

// The same fields from the two-program model: LcnType (02) right after TsId, then two
// program blocks without it.
constexpr const char* kTwoProgramRecord =
    "52 00  01 02  90 3B 07 00  02 01 02 03 01 05  07  34 12  78 56  4E 00  01 00  02"
    "  02 01  05 00  41 00  00 01 01 01 02 01 70 17  01 01  00 00"
    "  03 01  06 00  42 00  00 02 01 02 02 02 B8 0B  02 00  45 00  54 00"
    "  00  09  76 2E 74 73 00  01  00  00";

// Default configurations passed through PrepareConfigForWrite, measured per model code.
TEST(ConfigRecordLayoutTest, EmptyTextsGiveTheShortestRecords) {
  struct Case {
    uint8_t model;
    size_t length;
  };
  // 128 has no schedule part; 134 adds the schedule count and the infra-red byte; 142 adds
  // program B's block as well.
  const Case kCases[] = {{121, 76}, {128, 46}, {134, 48}, {131, 48}, {143, 48}, {142, 65}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.model));
    DeviceConfig config;
    // The lengths hold for what PrepareConfigForWrite leaves in a default configuration, not for
    // an untouched one.
    PrepareConfigForWrite(config, c.model);
    EXPECT_EQ(EncodeConfigRecord(config, c.model).size(), c.length);
  }
}

TEST(ConfigRecordLayoutTest, OneProgramRecordCarriesLcnTypeInsideTheProgramBlock) {
  const auto bytes = HexBytes(kOneProgramRecord);
  DeviceConfig config;
  // Takes a pointer, a length, the model code and the configuration to fill, and returns false
  // when it refuses the record.
  ASSERT_TRUE(DecodeConfigRecord(bytes.data(), bytes.size(), 128, config));
  EXPECT_EQ(config.Reference, "R");
  EXPECT_EQ(config.DefaultCountry, 1);
  EXPECT_EQ(config.Country, 2);
  EXPECT_EQ(config.FrequencyKHz, 474000);
  EXPECT_EQ(config.Bandwidth, 2);
  EXPECT_EQ(config.TransmissionMode, 1);
  EXPECT_EQ(config.Constellation, 2);
  EXPECT_EQ(config.CodeRate, 3);
  EXPECT_EQ(config.GuardInterval, 1);
  EXPECT_EQ(config.LevelAttenuationDb, 5);
  EXPECT_EQ(config.Version, 7);
  EXPECT_EQ(config.NetworkId, 0x1234);
  EXPECT_EQ(config.OriginalNetworkId, 0x5678);
  EXPECT_EQ(config.NetworkName, "N");
  EXPECT_EQ(config.TsId, 1);
  EXPECT_EQ(config.Programs[0].ServiceId, 0x0102);
  // With one program, LcnType is read between the service id and Lcn.
  EXPECT_EQ(config.LcnType, 2);
  EXPECT_EQ(config.Programs[0].Lcn, 5);
  EXPECT_EQ(config.Programs[0].Name, "A");
  EXPECT_EQ(config.Programs[0].PmtPid, 0x100);
  EXPECT_EQ(config.Programs[0].VideoPid, 0x101);
  EXPECT_EQ(config.Programs[0].AudioPid, 0x102);
  EXPECT_EQ(config.Programs[0].VideoKbps, 6000);
  EXPECT_EQ(config.Programs[0].AudioBitRate, 1);
  EXPECT_EQ(config.Programs[0].AudioCodec, 1);
  EXPECT_EQ(config.EchoPlay, 9);
  EXPECT_EQ(config.PlayFileName, "v.ts");
  EXPECT_EQ(config.PlayRecUsb, 1);
  // Encoding again must give the input back exactly, so no byte is skipped or invented.
  EXPECT_EQ(EncodeConfigRecord(config, 128), bytes);
}

// The same leading fields under model 142, where LcnType moves ahead of the program blocks.
TEST(ConfigRecordLayoutTest, TwoProgramRecordCarriesLcnTypeAfterTsId) {
  const auto bytes = HexBytes(kTwoProgramRecord);
  DeviceConfig config;
  ASSERT_TRUE(DecodeConfigRecord(bytes.data(), bytes.size(), 142, config));
  EXPECT_EQ(config.LcnType, 2);
  EXPECT_EQ(config.Programs[0].ServiceId, 0x0102);
  EXPECT_EQ(config.Programs[0].Lcn, 5);
  EXPECT_EQ(config.Programs[0].Name, "A");
  EXPECT_EQ(config.Programs[1].ServiceId, 0x0103);
  EXPECT_EQ(config.Programs[1].Lcn, 6);
  EXPECT_EQ(config.Programs[1].Name, "B");
  EXPECT_EQ(config.Programs[1].PmtPid, 0x200);
  EXPECT_EQ(config.Programs[1].VideoKbps, 3000);
  EXPECT_EQ(config.Programs[1].AudioBitRate, 2);
  EXPECT_EQ(config.Programs[1].AudioCodec, 0);
  EXPECT_EQ(config.Programs[1].EitName, "E");
  EXPECT_EQ(config.Programs[1].EitText, "T");
  EXPECT_EQ(config.PlayFileName, "v.ts");
  // The record ends with a zero count byte and then the infra-red byte, with no entries between
  // them.
  EXPECT_EQ(config.ScheduleCount, 0);
  EXPECT_EQ(EncodeConfigRecord(config, 142), bytes);
}

// Each number is written as the low bytes of its wire width, low byte first, with no range check.
TEST(ConfigRecordLayoutTest, NumbersTravelAsTheLowBitsOfTheirWireWidth) {
  DeviceConfig config;
  // -2 in four bytes is FE FF FF FF.
  config.FrequencyKHz = -2;
  // -1 in a one-byte field is FF.
  config.Bandwidth = -1;  // a list without a selection
  // Only the low 16 bits survive: 0x12345 goes out as 45 23, that is 0x2345.
  config.TsId = 0x12345;
  const auto bytes = EncodeConfigRecord(config, 128);
  // Reference "", DefaultCountry, Country, FrequencyKHz (4), Bandwidth ... TsId at 19.
  const auto head =
      HexBytes("00  00 00  FE FF FF FF  FF 00 00 00 00 00  00  00 00  00 00  00  45 23");
  ASSERT_GE(bytes.size(), head.size());
  // std::ssize gives a signed count for the iterator arithmetic.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::ssize(head)), head);
}

// Entries follow PlayRecUsb as a count byte, the entries, then the infra-red byte.
TEST(ConfigRecordLayoutTest, ScheduleEntriesFollowThePlayFields) {
  DeviceConfig config;
  config.PlayFileName = ".ts";
  config.ScheduleCount = 2;
  // On the wire each minute follows its own date: StartDate (4 bytes), StartMinute (2), EndDate
  // (4), EndMinute (2), Weekdays, Action, then the terminated name, giving 14 bytes plus the name,
  // or 19 here for "a.ts".
  config.Schedule[0] = {0x07E80C1F, 0x07E90102, 60, 1439, 0x7F, 0, "a.ts"};
  // An empty file name still takes its terminator, so this entry is 15 bytes.
  config.Schedule[1] = {1, 2, 3, 4, 0x40, 1, ""};
  config.IrFrequency = 2;
  const auto bytes = EncodeConfigRecord(config, 134);
  const auto tail = HexBytes(
      "02"
      "  1F 0C E8 07  3C 00  02 01 E9 07  9F 05  7F  00  61 2E 74 73 00"
      "  01 00 00 00  03 00  02 00 00 00  04 00  40  01  00"
      "  02");
  ASSERT_GT(bytes.size(), tail.size());
  // Compares only the last tail.size() bytes.
  EXPECT_EQ(std::vector<uint8_t>(bytes.end() - std::ssize(tail), bytes.end()), tail);

  DeviceConfig back;
  // The decode must give back both entries and IrFrequency.
  ASSERT_TRUE(DecodeConfigRecord(bytes.data(), bytes.size(), 134, back));
  EXPECT_EQ(back.ScheduleCount, 2);
  EXPECT_EQ(back.Schedule[0], config.Schedule[0]);
  EXPECT_EQ(back.Schedule[1], config.Schedule[1]);
  EXPECT_EQ(back.IrFrequency, 2);
}

// Model 128 stops after PlayRecUsb even when ScheduleCount and IrFrequency are set.
TEST(ConfigRecordLayoutTest, ModelWithoutSchedulePartEndsAfterPlayRecUsb) {
  DeviceConfig config;
  config.ScheduleCount = 3;  // held, but this model does not carry it
  config.IrFrequency = 2;
  const auto bytes = EncodeConfigRecord(config, 128);
  // An empty play file name is one terminator byte; ".ts" adds three more.
  EXPECT_EQ(bytes.size(), 43u);   // 46 with ".ts" as the play file
  EXPECT_EQ(bytes.back(), 0x00);  // PlayRecUsb
}

// A model 121 record decoded field by field and then encoded again.
TEST(ConfigRecordLayoutTest, MultiModeRecordInWireOrder) {
  const auto bytes = HexBytes(
      "52 00  01 02  00  90 3B 07 00  02 01 02 03 01 05 04  F4 1A  07  34 12  78 56  4E 00"
      "  01 00  01  02 01  02  05 00  06 00  41 00  00 01 01 01 02 01 70 17  03"
      "  01 02 00 32 00 01 01  31 00  D2 04  00 00 02  4C 00"
      "  00 1A 2B 3C 4D 5E  01  49 00 4D 00 47 00"
      "  01 01 00  45 00 54 00  01 02 01 40");
  DeviceConfig config;
  ASSERT_TRUE(DecodeConfigRecord(bytes.data(), bytes.size(), 121, config));
  EXPECT_EQ(config.Mode, kOutputIp);
  EXPECT_EQ(config.CableQam, 4);
  EXPECT_EQ(config.SymbolRate, 6900);
  EXPECT_EQ(config.EchoAfterTsId, 1);
  EXPECT_EQ(config.Programs[0].ServiceId, 0x0102);
  EXPECT_EQ(config.LcnType, 2);
  EXPECT_EQ(config.Programs[0].Lcn, 5);
  EXPECT_EQ(config.HdLcn, 6);
  EXPECT_EQ(config.Programs[0].AudioBitRate, 3);
  EXPECT_EQ(config.AudioSource, 1);
  EXPECT_EQ(config.VideoSource, 2);
  EXPECT_EQ(config.EchoSource2, 50);
  EXPECT_EQ(config.StrictCbr, 1);
  EXPECT_EQ(config.IpProtocol, 1);
  EXPECT_EQ(config.IpDestAddress, "1");
  EXPECT_EQ(config.IpPort, 1234);
  EXPECT_EQ(config.HdmiPcmVolume, 2);
  EXPECT_EQ(config.LogoName, "L");
  // Six values, one byte each on the wire.
  EXPECT_EQ(config.Mac, (std::array<int32_t, 6>{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}));
  EXPECT_EQ(config.Dhcp, 1);
  EXPECT_EQ(config.IpAddress, "I");
  EXPECT_EQ(config.IpMask, "M");
  EXPECT_EQ(config.IpGateway, "G");
  EXPECT_EQ(config.HardwareType, 1);
  EXPECT_EQ(config.AllowVbr, 1);
  EXPECT_EQ(config.H264Profile, 0);
  EXPECT_EQ(config.Programs[0].EitName, "E");
  EXPECT_EQ(config.Programs[0].EitText, "T");
  EXPECT_EQ(config.Programs[0].AudioCodec, 1);
  EXPECT_EQ(config.VideoCodec, 2);
  EXPECT_EQ(config.EchoTail, 1);
  EXPECT_EQ(config.Ttl, 64);
  EXPECT_EQ(EncodeConfigRecord(config, 121), bytes);
}

// Codes 129 and 130 appear nowhere else and take model 134's layout.
TEST(ConfigRecordLayoutTest, UnknownModelCodeUsesTheScheduleModelsLayout) {
  DeviceConfig config;
  config.PlayFileName = "p.ts";
  config.ScheduleCount = 1;
  config.IrFrequency = 1;
  const auto bytes = EncodeConfigRecord(config, 134);
  // Encoding under 129 gives the same bytes as under 134.
  EXPECT_EQ(EncodeConfigRecord(config, 129), bytes);
  DeviceConfig decoded;
  // A 134 record decodes under 130 along with its schedule fields.
  ASSERT_TRUE(DecodeConfigRecord(bytes.data(), bytes.size(), 130, decoded));
  EXPECT_EQ(decoded.ScheduleCount, 1);
  EXPECT_EQ(decoded.IrFrequency, 1);
}

}  // namespace
