/*
 * Checks the two-way translation between a configuration field's stored text and the words the
 * page shows for it, along with the refusal and allowed-values texts. Each case looks a field up
 * in its model's field catalogue, renders a stored value with ValueInWords and parses typed text
 * with ValueFromWords. Typed text that parses is then stored through SetConfigField into a factory
 * configuration and read back with GetConfigField. A case therefore passes only when the whole
 * round trip gives the expected stored value.
 */
#include "page/FieldWords.h"

#include <gtest/gtest.h>

#include "record/ConfigFields.h"
#include "record/FactoryConfig.h"

namespace {

// Finds a field's catalogue entry by name, such as "Programs[0].AudioBitRate", for the given model
// code. An unknown name records a test failure naming it and returns a default-built entry, so the
// calling test goes on instead of dereferencing null.
const CatalogueField& EntryOf(uint8_t model, const std::string& name) {
  // Each model's catalogue is built on its first lookup and kept for the whole test run. The
  // returned references point into these vectors, which are never refilled once they are
  // non-empty.
  static std::map<uint8_t, std::vector<CatalogueField>> catalogues;
  auto& catalogue = catalogues[model];
  if (catalogue.empty()) {
    catalogue = FieldCatalogueOf(model);
  }
  const CatalogueField* field = FindCatalogueField(catalogue, name);
  EXPECT_NE(field, nullptr) << name;
  // Static, so the reference returned for a missing name outlives this call.
  static const CatalogueField kNone;
  return field != nullptr ? *field : kNone;
}

// Typed into a configuration the way config set takes it; what the field then holds.
std::string HeldAfterTyping(uint8_t model, const std::string& name, const std::string& typed) {
  // A refusal fails the case at this step. The value is then set on a fresh factory configuration
  // of the model, so no earlier case's setting leaks in. The returned text is whatever the
  // configuration holds after SetConfigField accepted the value.
  const TypedFieldValue value = ValueFromWords(EntryOf(model, name), typed);
  EXPECT_EQ(value.refusal, "") << typed;
  DeviceConfig config = FactoryConfig(model);
  EXPECT_EQ(SetConfigField(config, model, name, value.value), SetFieldResult::kOk) << typed;
  return GetConfigField(config, name)->value;
}

// Each row: the value the record's table shows, the page's words for it, and other ways a
// user may type it. Written by hand from the page's lists and formats.
TEST(FieldWordsTest, WordsBothWays) {
  // One row: model code, field name, stored value, the page's words for that value, and extra
  // spellings that must store the same value.
  struct Case {
    uint8_t model;
    const char* name;
    const char* value;
    const char* words;
    std::vector<const char*> typed;
  };
  // Dates hold year, month and day in one number: 132645121 is 0x07E80101, that is year 0x07E8
  // (2024), month 1, day 1. Adding 31 gives 132645152, day 0x20, which is no calendar day, so it
  // stays a number. Minutes count from midnight: 450 is 7 × 60 + 30, and 1440 is past 23:59.
  // Weekday bits run from Monday at 64 down to Sunday at 1, so 81 is 64 + 16 + 1 for M-W---S and
  // 62 is Tuesday to Saturday. Typed words ignore case and spaces.
  const Case kCases[] = {
      {121, "DefaultCountry", "4", "ESPANOL", {"espanol", " Espanol "}},
      {121, "Mode", "0", "IP", {"ip"}},
      {121, "Mode", "2", "DVB-C", {"dvb-c", "DVB - C"}},
      {121, "Bandwidth", "2", "8 Mhz", {"8MHz", "8 mhz", "8mhz"}},
      {121, "TransmissionMode", "1", "8K", {"8k"}},
      {121, "Constellation", "2", "QAM64", {"qam64", "Qam 64"}},
      {121, "CodeRate", "4", "7/8", {" 7/8"}},
      {121, "GuardInterval", "0", "1/32", {}},
      {121, "CableQam", "4", "QAM256", {"qam256"}},
      {121, "LcnType", "2", "NORDIG", {"nordig"}},
      {121, "AudioSource", "1", "ANALOG", {"analog"}},
      {121, "VideoSource", "1", "COMP.", {"comp."}},
      {121, "IpProtocol", "1", "RTP", {"rtp"}},
      {121, "HdmiPcmVolume", "2", "x4", {"X4"}},
      {121, "HardwareType", "1", "LITE", {"lite"}},
      {121, "H264Profile", "1", "HIGH", {" HIGH", "high"}},
      {121, "VideoCodec", "1", "MPEG2-SD", {"mpeg2-sd"}},
      {121, "Programs[0].AudioCodec", "1", "MPEG1-L2", {"mpeg1-l2"}},
      {121, "Programs[0].AudioBitRate", "3", "320  Kb/s", {"320 Kb/s", "320kb/s"}},
      {121, "Programs[0].AudioBitRate", "1", "192 Kb/s", {"192KB/S"}},
      {142, "Programs[1].AudioBitRate", "0", "128 Kb/s", {"128 kb/s"}},
      {131, "IrFrequency", "2", "56kHz", {"56 khz"}},
      {121, "StrictCbr", "1", "on", {"ON", "On"}},
      {121, "Dhcp", "0", "off", {"OFF"}},
      {134, "PlayRecUsb", "1", "on", {}},
      {121, "LevelAttenuationDb", "12", "12dB", {"12 dB", "12DB", "12"}},
      {121, "FrequencyKHz", "474000", "474000", {" 474000 "}},
      {134, "Schedule[0].StartDate", "132779026", "2026/12/18", {"2026-12-18"}},
      {134, "Schedule[3].EndDate", "132645121", "2024/01/01", {"2024-1-1", "2024/01/01"}},
      {134, "Schedule[0].StartMinute", "450", "07:30", {"7:30"}},
      {134, "Schedule[0].EndMinute", "1439", "23:59", {}},
      {134, "Schedule[0].StartMinute", "0", "00:00", {"0:00"}},
      {134,
       "Schedule[0].Weekdays",
       "81",
       "M-W---S",
       {"m-w---s", "Mon,Wed,Sun", "sun,MON,wed", "Mon, Wed , Sun", "Monday,wednesday,SUNDAY",
        "Mon,Wed,Sun,Mon"}},
      {134,
       "Schedule[0].Weekdays",
       "127",
       "MTWTFSS",
       {"mtwtfss", "Mon,Tue,Wed,Thu,Fri,Sat,Sun", " MTWTFSS "}},
      {134, "Schedule[0].Weekdays", "64", "M------", {"Mon", "monday"}},
      {134, "Schedule[0].Weekdays", "1", "------S", {"Sun", "SUNDAY"}},
      {134, "Schedule[0].Weekdays", "62", "-TWTFS-", {"Tuesday,Wed,Thu,Fri,Sat"}},
      {134, "Schedule[0].Weekdays", "0", "-------", {}},
      {134, "Schedule[0].Action", "0", "Play", {"play", "PLAY"}},
      {134, "Schedule[0].Action", "1", "Rec", {"REC", "rec"}},
      {121,
       "Mac",
       "00:1a:2b:3c:4d:5e",
       "00:1a:2b:3c:4d:5e",
       {"00:1A:2B:3C:4D:5E", "00-1a-2b-3c-4d-5e"}},
      {121, "IpAddress", "192.168.1.10", "192.168.1.10", {}},
      {121, "NetworkName", " My net ", " My net ", {}},
      // Numbers the page has no words for stay numbers.
      {121, "Bandwidth", "255", "255", {}},
      {121, "Dhcp", "7", "7", {}},
      {134, "Schedule[0].StartDate", "0", "0", {}},
      {134, "Schedule[0].StartDate", "132645152", "132645152", {}},
      {134, "Schedule[0].StartMinute", "1440", "1440", {}},
      {134, "Schedule[0].Weekdays", "200", "200", {}},
      {134, "Schedule[0].Action", "9", "9", {}},
  };
  // Each row gets three checks: the stored value reads as its words, those words typed back store
  // the same value, and the plain number typed as text is accepted too. After that, each extra
  // spelling must land on that same value. Rows whose words equal the value, like 255 for
  // Bandwidth, cover numbers that have no word.
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.model) + " " + c.name + " " + c.value);
    EXPECT_EQ(ValueInWords(EntryOf(c.model, c.name), c.value), c.words);
    EXPECT_EQ(HeldAfterTyping(c.model, c.name, c.words), c.value);
    EXPECT_EQ(HeldAfterTyping(c.model, c.name, c.value), c.value) << "the plain value";
    for (const char* typed : c.typed) {
      EXPECT_EQ(HeldAfterTyping(c.model, c.name, typed), c.value) << typed;
    }
  }
}

// The full refusal for weekday text. The AllowedValues test shows it is "not weekdays: " followed
// by the field's allowed-values text.
constexpr const char* kNotWeekdays =
    "not weekdays: seven places, each its weekday's letter of MTWTFSS or - (M-W---S), or day "
    "names of Mon, Tue, Wed, Thu, Fri, Sat, Sun or Monday to Sunday, joined by commas "
    "(Mon,Wed,Sun)";

TEST(FieldWordsTest, WordsThatMatchNothingAreRefusedWithWhatIsValid) {
  struct Case {
    uint8_t model;
    const char* name;
    const char* typed;
    const char* refusal;
  };
  // Choices are listed as their words with the stored number in parentheses, in the page's order
  // rather than by number, so Mode's IP (0) comes last. Dates must exist in the calendar
  // (2026/02/30 fails) and must be written year first. Times stop at 23:59. Weekday text fails
  // unless it is seven places of the right letters or dashes, or a comma list whose every item is
  // a full or three-letter English day name.
  const Case kCases[] = {
      {121, "Bandwidth", "9 Mhz", "not one of \"6 Mhz\" (0), \"7 Mhz\" (1), \"8 Mhz\" (2)"},
      {121, "Bandwidth", "", "not one of \"6 Mhz\" (0), \"7 Mhz\" (1), \"8 Mhz\" (2)"},
      {121, "Mode", "DVB-S", "not one of \"DVB-T\" (1), \"DVB-C\" (2), \"IP\" (0)"},
      {121, "H264Profile", "BASE", "not one of \"MAIN\" (0), \"HIGH\" (1)"},
      {121, "Dhcp", "maybe", "not one of \"off\" (0), \"on\" (1)"},
      {134, "Schedule[0].Action", "pause", "not one of \"Play\" (0), \"Rec\" (1)"},
      {134, "Schedule[0].StartDate", "2026/02/30",
       "not a date of the calendar like 2026/12/18 or 2026-12-18"},
      {134, "Schedule[0].StartDate", "18.12.2026",
       "not a date of the calendar like 2026/12/18 or 2026-12-18"},
      {134, "Schedule[0].EndMinute", "24:00", "not a time of day like 07:30"},
      {134, "Schedule[0].EndMinute", "7h30", "not a time of day like 07:30"},
      {134, "Schedule[0].Weekdays", "MTWTFS", kNotWeekdays},
      {134, "Schedule[0].Weekdays", "MTWTFSX", kNotWeekdays},
      {134, "Schedule[0].Weekdays", "Mon,Wed,Sunday,Funday", kNotWeekdays},
      {134, "Schedule[0].Weekdays", "Mon,,Wed", kNotWeekdays},
      {134, "Schedule[0].Weekdays", "Mon,", kNotWeekdays},
      {134, "Schedule[0].Weekdays", "Mon Wed", kNotWeekdays},
      {134, "Schedule[0].Weekdays", "Mo,We", kNotWeekdays},
      {134, "Schedule[0].Weekdays", "Lun", kNotWeekdays},
      {134, "Schedule[0].Weekdays", "", kNotWeekdays},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.typed);
    const TypedFieldValue value = ValueFromWords(EntryOf(c.model, c.name), c.typed);
    // Every refusal also comes with an empty value.
    EXPECT_EQ(value.refusal, c.refusal);
    EXPECT_EQ(value.value, "");
  }
}

TEST(FieldWordsTest, AllowedValues) {
  // Number ranges read "low to high", with the unit when the field has one. Text fields give their
  // length limit or "any text", and minute fields show their range as times of day.
  EXPECT_EQ(AllowedValuesText(EntryOf(121, "FrequencyKHz")), "47000 to 862000");
  EXPECT_EQ(AllowedValuesText(EntryOf(128, "LevelAttenuationDb")), "0 to 15 dB");
  EXPECT_EQ(AllowedValuesText(EntryOf(121, "Reference")), "at most 13 characters");
  EXPECT_EQ(AllowedValuesText(EntryOf(121, "LogoName")), "any text");
  EXPECT_EQ(AllowedValuesText(EntryOf(134, "Schedule[0].StartMinute")), "00:00 to 23:59");
  EXPECT_EQ("not weekdays: " + AllowedValuesText(EntryOf(134, "Schedule[0].Weekdays")),
            kNotWeekdays);
}

}  // namespace
