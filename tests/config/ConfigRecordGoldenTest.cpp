/*
 * Decodes each golden hex record, one per model code, and compares it field by field with a
 * configuration built by hand, then encodes that configuration and compares the result with the
 * same fixture. Tables of pointers to members let one loop check every numeric and text field and
 * put the field's name in each failure message, and a final operator== catches any field the
 * tables leave out. The expected configurations are layered: SharedFields feeds Model121 directly,
 * while TerrestrialFields adds the play fields and the fixed values a terrestrial decode gives the
 * fields it does not carry, and Model128, Model134 and Model142 extend that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/HexFixture.h"
#include "record/ConfigRecord.h"

namespace {

// Golden records in tests/fixtures/config, each written field by field with a comment per
// field, and the configuration each one stands for, written out here by hand.

template <typename Owner, typename Value>
struct Member {
  // Streamed after a failed comparison so the message says which field differs.
  const char* name;
  // Applied to both sides with .* in ExpectMembers.
  Value Owner::*field;
};

// Every int32_t field compared by name; a field missing here is still caught by the == in
// ExpectSameConfig, but without its name.
const Member<DeviceConfig, int32_t> kConfigNumbers[] = {
    {"DefaultCountry", &DeviceConfig::DefaultCountry},
    {"Country", &DeviceConfig::Country},
    {"Mode", &DeviceConfig::Mode},
    {"FrequencyKHz", &DeviceConfig::FrequencyKHz},
    {"Bandwidth", &DeviceConfig::Bandwidth},
    {"TransmissionMode", &DeviceConfig::TransmissionMode},
    {"Constellation", &DeviceConfig::Constellation},
    {"CodeRate", &DeviceConfig::CodeRate},
    {"GuardInterval", &DeviceConfig::GuardInterval},
    {"LevelAttenuationDb", &DeviceConfig::LevelAttenuationDb},
    {"CableQam", &DeviceConfig::CableQam},
    {"SymbolRate", &DeviceConfig::SymbolRate},
    {"Version", &DeviceConfig::Version},
    {"NetworkId", &DeviceConfig::NetworkId},
    {"OriginalNetworkId", &DeviceConfig::OriginalNetworkId},
    {"TsId", &DeviceConfig::TsId},
    {"HdLcn", &DeviceConfig::HdLcn},
    {"EchoAfterTsId", &DeviceConfig::EchoAfterTsId},
    {"LcnType", &DeviceConfig::LcnType},
    {"AudioSource", &DeviceConfig::AudioSource},
    {"VideoSource", &DeviceConfig::VideoSource},
    {"EchoSource1", &DeviceConfig::EchoSource1},
    {"EchoSource2", &DeviceConfig::EchoSource2},
    {"EchoSource3", &DeviceConfig::EchoSource3},
    {"StrictCbr", &DeviceConfig::StrictCbr},
    {"IpProtocol", &DeviceConfig::IpProtocol},
    {"IpPort", &DeviceConfig::IpPort},
    {"EchoPort1", &DeviceConfig::EchoPort1},
    {"EchoPort2", &DeviceConfig::EchoPort2},
    {"HdmiPcmVolume", &DeviceConfig::HdmiPcmVolume},
    {"Dhcp", &DeviceConfig::Dhcp},
    {"HardwareType", &DeviceConfig::HardwareType},
    {"AllowVbr", &DeviceConfig::AllowVbr},
    {"H264Profile", &DeviceConfig::H264Profile},
    {"VideoCodec", &DeviceConfig::VideoCodec},
    {"EchoTail", &DeviceConfig::EchoTail},
    {"Ttl", &DeviceConfig::Ttl},
    {"EchoPlay", &DeviceConfig::EchoPlay},
    {"PlayRecUsb", &DeviceConfig::PlayRecUsb},
    {"ScheduleCount", &DeviceConfig::ScheduleCount},
    {"IrFrequency", &DeviceConfig::IrFrequency},
};

// The text fields; Mac, Programs and Schedule are compared separately.
const Member<DeviceConfig, std::string> kConfigTexts[] = {
    {"Reference", &DeviceConfig::Reference},         {"NetworkName", &DeviceConfig::NetworkName},
    {"IpDestAddress", &DeviceConfig::IpDestAddress}, {"LogoName", &DeviceConfig::LogoName},
    {"IpAddress", &DeviceConfig::IpAddress},         {"IpMask", &DeviceConfig::IpMask},
    {"IpGateway", &DeviceConfig::IpGateway},         {"PlayFileName", &DeviceConfig::PlayFileName},
};

// Checked for each of the kMaxPrograms slots under a "Programs[p]." prefix.
const Member<ProgramConfig, int32_t> kProgramNumbers[] = {
    {"ServiceId", &ProgramConfig::ServiceId},
    {"Lcn", &ProgramConfig::Lcn},
    {"PmtPid", &ProgramConfig::PmtPid},
    {"VideoPid", &ProgramConfig::VideoPid},
    {"AudioPid", &ProgramConfig::AudioPid},
    {"VideoKbps", &ProgramConfig::VideoKbps},
    {"AudioBitRate", &ProgramConfig::AudioBitRate},
    {"AudioCodec", &ProgramConfig::AudioCodec},
};

const Member<ProgramConfig, std::string> kProgramTexts[] = {
    {"Name", &ProgramConfig::Name},
    {"EitName", &ProgramConfig::EitName},
    {"EitText", &ProgramConfig::EitText},
};

// N is deduced from the array reference, so each table is walked whole with no separate count.
template <typename Owner, typename Value, size_t N>
void ExpectMembers(const Owner& got, const Owner& want, const Member<Owner, Value> (&members)[N],
                   const std::string& prefix) {
  for (const auto& m : members) {
    EXPECT_EQ(got.*m.field, want.*m.field) << prefix << m.name;
  }
}

// Member by member for the same reason as the tables: a failure names the member.
void ExpectScheduleEntry(const ScheduleEntry& got, const ScheduleEntry& want,
                         const std::string& prefix) {
  EXPECT_EQ(got.StartDate, want.StartDate) << prefix << "StartDate";
  EXPECT_EQ(got.EndDate, want.EndDate) << prefix << "EndDate";
  EXPECT_EQ(got.StartMinute, want.StartMinute) << prefix << "StartMinute";
  EXPECT_EQ(got.EndMinute, want.EndMinute) << prefix << "EndMinute";
  // int{} makes these print as numbers, and the braces refuse any conversion that would narrow.
  EXPECT_EQ(int{got.Weekdays}, int{want.Weekdays}) << prefix << "Weekdays";
  EXPECT_EQ(int{got.Action}, int{want.Action}) << prefix << "Action";
  EXPECT_EQ(got.FileName, want.FileName) << prefix << "FileName";
}

// Field by field, so that a failure names the field that went wrong.
void ExpectSameConfig(const DeviceConfig& got, const DeviceConfig& want) {
  ExpectMembers(got, want, kConfigNumbers, "");
  ExpectMembers(got, want, kConfigTexts, "");
  EXPECT_EQ(got.Mac, want.Mac) << "Mac";
  // All program slots are compared, used or not, so a decode that writes into a slot the layout
  // lacks shows up.
  for (size_t p = 0; p < kMaxPrograms; ++p) {
    const std::string prefix = "Programs[" + std::to_string(p) + "].";
    ExpectMembers(got.Programs[p], want.Programs[p], kProgramNumbers, prefix);
    ExpectMembers(got.Programs[p], want.Programs[p], kProgramTexts, prefix);
  }
  // Every schedule slot, not only the first ScheduleCount, so entries past the count must stay at
  // their defaults.
  for (size_t k = 0; k < kMaxScheduleEntries; ++k) {
    ExpectScheduleEntry(got.Schedule[k], want.Schedule[k], "Schedule[" + std::to_string(k) + "].");
  }
  // Catches any field not listed in the tables above.
  EXPECT_TRUE(got == want) << "a field outside the lists above differs";
}

void ExpectSameBytes(const std::vector<uint8_t>& got, const std::vector<uint8_t>& want) {
  EXPECT_EQ(got.size(), want.size());
  // The four-iterator std::mismatch stops at the shorter end, so when one record is a prefix of
  // the other only the size check fails.
  const auto [gotAt, wantAt] = std::mismatch(got.begin(), got.end(), want.begin(), want.end());
  if (gotAt != got.end() && wantAt != want.end()) {
    // For example "first difference at byte 12: 0x3 instead of 0x4", the offset in decimal and
    // both values in hex.
    ADD_FAILURE() << "first difference at byte " << (gotAt - got.begin()) << ": 0x" << std::hex
                  << int{*gotAt} << " instead of 0x" << int{*wantAt};
  }
}

// Program A is Programs[0] in every golden record.
ProgramConfig ProgramA() {
  ProgramConfig a;
  a.ServiceId = 0x1001;
  a.Lcn = 21;
  a.Name = "SVA";
  a.PmtPid = 0x0100;
  a.VideoPid = 0x0200;
  a.AudioPid = 0x0300;
  a.VideoKbps = 8000;
  // 3 is the highest program-A bit rate a decode keeps (see
  // ReceivedValuesThePageCannotShowAreClamped), so it reads back unchanged.
  a.AudioBitRate = 3;
  a.AudioCodec = 31;
  a.EitName = "News";
  a.EitText = "Daily";
  return a;
}

// The fields both layouts carry, with the values of every golden record.
DeviceConfig SharedFields() {
  // The numbers are mostly distinct small values (5, 6, 8 to 13, 15, then 7, 14, 16 to 34 in
  // Model121), so a field read into a neighbour's place cannot match by chance.
  DeviceConfig c;
  c.Reference = "REF";
  c.DefaultCountry = 5;
  c.Country = 6;
  c.FrequencyKHz = 618000;
  c.Bandwidth = 8;
  c.TransmissionMode = 9;
  c.Constellation = 10;
  c.CodeRate = 11;
  c.GuardInterval = 12;
  c.LevelAttenuationDb = 13;
  c.Version = 15;
  c.NetworkId = 0x1234;
  c.OriginalNetworkId = 0x5678;
  c.NetworkName = "NET";
  c.TsId = 0x0ABC;
  c.LcnType = 2;
  c.Programs[0] = ProgramA();
  c.LogoName = "logo.dg1";
  return c;
}

// The multi-mode layout carries all of these fields besides the shared ones.
DeviceConfig Model121() {
  DeviceConfig c = SharedFields();
  c.Mode = 7;
  c.CableQam = 14;
  c.SymbolRate = 6900;
  c.EchoAfterTsId = 16;
  c.HdLcn = 801;
  c.AudioSource = 17;
  c.VideoSource = 18;
  c.EchoSource1 = 19;
  c.EchoSource2 = 20;
  c.EchoSource3 = 21;
  c.StrictCbr = 22;
  c.IpProtocol = 23;
  c.IpDestAddress = "239.1.2.3";
  c.IpPort = 5004;
  c.EchoPort1 = 24;
  c.EchoPort2 = 25;
  c.HdmiPcmVolume = 26;
  c.Mac = {0xA0, 0xB1, 0xC2, 0xD3, 0xE4, 0xF5};
  c.Dhcp = 27;
  c.IpAddress = "10.0.0.5";
  c.IpMask = "255.0.0.0";
  c.IpGateway = "10.0.0.1";
  c.HardwareType = 28;
  c.AllowVbr = 29;
  c.H264Profile = 30;
  c.VideoCodec = 32;
  c.EchoTail = 33;
  c.Ttl = 34;
  return c;
}

// A terrestrial record read into a fresh configuration: what it carries, and what the page
// shows (disabled) for the fields it does not carry.
DeviceConfig TerrestrialFields() {
  // Everything after PlayRecUsb is absent from the terrestrial record; these are the fixed values
  // the decoder fills in, the same ones ConfigRecordReadTest expects. CableQam and SymbolRate stay
  // at their defaults because a terrestrial decode keeps whatever they held.
  DeviceConfig c = SharedFields();
  c.EchoPlay = 35;
  c.PlayFileName = "show.ts";
  c.PlayRecUsb = 36;
  c.Mode = kOutputDvbT;
  c.EchoAfterTsId = 1;
  c.HdLcn = 0;
  c.AudioSource = 0;
  c.VideoSource = 0;
  c.EchoSource1 = 0;
  c.EchoSource2 = 50;
  c.EchoSource3 = 0;
  c.StrictCbr = 1;
  c.IpProtocol = 0;
  c.IpDestAddress = "192.168.1.12";
  c.IpPort = 0;
  c.Ttl = 64;
  c.EchoPort1 = 0;
  c.EchoPort2 = 0;
  c.HdmiPcmVolume = 0;
  c.Mac = {0, 0, 0, 0, 0, 0};
  c.Dhcp = 1;
  c.IpAddress = "192.168.1.10";
  c.IpMask = "255.255.255.0";
  c.IpGateway = "192.168.1.1";
  c.HardwareType = 1;
  c.AllowVbr = 0;
  c.H264Profile = 0;
  c.VideoCodec = 0;
  c.EchoTail = 1;
  return c;
}

// Used by both the 134 and 142 goldens, so both layouts must encode a schedule entry the same way.
const ScheduleEntry kRecordSpringWeekends = {0x07E90304, 0x07E9061E, 360, 465, 0x03, 1, "rec"};

// Model 128 has no schedule part and no infra-red byte, so ScheduleCount and IrFrequency stay at
// their defaults.
DeviceConfig Model128() {
  return TerrestrialFields();
}

DeviceConfig Model134() {
  DeviceConfig c = TerrestrialFields();
  c.ScheduleCount = 2;
  // The two entries differ in weekday mask, action and file-name length, so the boundary between
  // entries is exercised.
  c.Schedule[0] = {0x07E80C1F, 0x07E90102, 1230, 1335, 0x7C, 0, "a.ts"};
  c.Schedule[1] = kRecordSpringWeekends;
  c.IrFrequency = 37;
  return c;
}

DeviceConfig Model142() {
  DeviceConfig c = TerrestrialFields();
  // The only golden with a second program filled in; each of its values differs from program A's,
  // so the two blocks cannot be swapped unnoticed.
  ProgramConfig& b = c.Programs[1];
  b.ServiceId = 0x2002;
  b.Lcn = 22;
  b.Name = "SVB";
  b.PmtPid = 0x0110;
  b.VideoPid = 0x0210;
  b.AudioPid = 0x0310;
  b.VideoKbps = 3000;
  b.AudioBitRate = 38;
  b.AudioCodec = 39;
  b.EitName = "Film";
  b.EitText = "Late";
  c.ScheduleCount = 1;
  c.Schedule[0] = kRecordSpringWeekends;
  c.IrFrequency = 37;
  return c;
}

struct Golden {
  uint8_t model;
  const char* file;
  // A function rather than a value, so each use builds a fresh configuration.
  DeviceConfig (*config)();
};

const Golden kGoldens[] = {
    {121, "model121.hex", Model121},
    {128, "model128.hex", Model128},
    {134, "model134.hex", Model134},
    {142, "model142.hex", Model142},
};

std::vector<uint8_t> GoldenBytes(const Golden& golden) {
  // VELMORA_FIXTURE_DIR must expand to a string literal, which joins the adjacent literal at
  // compile time.
  return ReadHexFixture(std::string(VELMORA_FIXTURE_DIR "/config/") + golden.file);
}

TEST(ConfigRecordGoldenTest, EveryFieldOfTheGoldenRecordIsReadIntoItsOwnPlace) {
  for (const auto& golden : kGoldens) {
    SCOPED_TRACE(golden.file);
    const auto bytes = GoldenBytes(golden);
    DeviceConfig decoded;
    // The Whole variant is used here, where the other tests call DecodeConfigRecord.
    const bool accepted =
        DecodeWholeConfigRecord(bytes.data(), bytes.size(), golden.model, decoded);
    EXPECT_TRUE(accepted);
    // Fields are compared only after acceptance, so a refused record gives one failure instead of
    // one per field.
    if (accepted) {
      ExpectSameConfig(decoded, golden.config());
    }
  }
}

TEST(ConfigRecordGoldenTest, TheConfigurationIsWrittenAsTheGoldenRecord) {
  for (const auto& golden : kGoldens) {
    SCOPED_TRACE(golden.file);
    // The reverse direction: encoding the hand-built configuration must reproduce the fixture byte
    // for byte.
    ExpectSameBytes(EncodeConfigRecord(golden.config(), golden.model), GoldenBytes(golden));
  }
}

}  // namespace
