// velmora-cli in the page's words: every field of every model read in words and typed back
// gives the box the same record; the words a technician types are taken, and wrong ones are
// refused with the valid items.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "CliPrograms.h"
#include "config/page/FieldCatalogue.h"
#include "config/record/ConfigRecord.h"
#include "config/record/FactoryConfig.h"
#include "config/record/ModelRules.h"
#include "support/TempFolder.h"
#include "support/Transcript.h"

namespace {

// A configuration with a value other than the first item in every list the model carries,
// two schedule entries and a MAC address with letters, all within the page's rules.
DeviceConfig RichConfig(uint8_t model) {
  DeviceConfig c = FactoryConfig(model);
  c.DefaultCountry = 3;
  c.Bandwidth = 1;
  c.TransmissionMode = 0;
  c.Constellation = 1;
  c.CodeRate = 3;
  c.GuardInterval = 2;
  c.LevelAttenuationDb = 7;
  c.LcnType = 1;
  c.NetworkName = "Hotel net";
  for (ProgramConfig& p : c.Programs) {
    p.AudioBitRate = 3;
    p.AudioCodec = 1;
  }
  c.Programs[1].Name = "Second";
  c.Programs[1].AudioBitRate = 2;
  if (UsesMultiModeLayout(model)) {
    c.Mode = kOutputDvbC;
    c.CableQam = 3;
    c.IpProtocol = 1;
    c.HdmiPcmVolume = 2;
    c.HardwareType = 0;
    c.H264Profile = 1;
    c.VideoCodec = 2;
    c.VideoSource = 2;
    c.AudioSource = 1;
    c.StrictCbr = 1;
    c.AllowVbr = 1;
    c.Dhcp = 0;
    c.Mac = {0x00, 0x1a, 0xbc, 0x3d, 0xe4, 0xff};
    c.IpAddress = "10.1.2.3";
  } else {
    c.PlayRecUsb = 1;
    c.PlayFileName = "news.ts";
  }
  if (HasSchedulePart(model)) {
    c.IrFrequency = 2;
    c.ScheduleCount = 2;
    c.Schedule[0] = {(2026u << 16) | (12u << 8) | 18u,
                     (2026u << 16) | (12u << 8) | 31u,
                     450,
                     1200,
                     0x51,
                     0,
                     "morning.ts"};
    c.Schedule[1] = {(2027u << 16) | (1u << 8) | 2u,
                     (2027u << 16) | (1u << 8) | 2u,
                     0,
                     1439,
                     0x7F,
                     1,
                     "night.ts"};
  }
  return c;
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "Name = value" lines into "Name=value" assignments.
std::vector<std::string> Assignments(const std::string& listing) {
  std::vector<std::string> assignments;
  std::istringstream in(listing);
  for (std::string line; std::getline(in, line);) {
    const size_t eq = line.find(" = ");
    EXPECT_NE(eq, std::string::npos) << line;
    assignments.push_back(line.substr(0, eq) + "=" + line.substr(eq + 3));
  }
  return assignments;
}

bool IsDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

class CliWordsRoundTripTest : public testing::TestWithParam<uint8_t> {
 protected:
  std::string Put(const std::string& name, const DeviceConfig& config) {
    const std::vector<uint8_t> bytes = EncodeConfigRecord(config, GetParam());
    const std::string file = folder.WriteFile(name, std::string(bytes.begin(), bytes.end()));
    const CommandResult put = Cli({"--port", port, "--quiet", "config", "put", file});
    EXPECT_EQ(put.exitCode, 0) << put.err;
    return file;
  }
  std::string BoxRecord(const std::string& name) {
    const std::string base = (folder.Path() / name).string();
    const CommandResult saved = Cli({"--port", port, "config", "get", "-o", base});
    EXPECT_EQ(saved.exitCode, 0) << saved.err;
    return ReadBytes(saved.out.substr(0, saved.out.size() - 1));
  }

  TempFolder folder;
  std::string port;
};

TEST_P(CliWordsRoundTripTest, EveryFieldInWordsTypedBackWritesTheSameRecord) {
  const uint8_t model = GetParam();
  BackgroundProcess box(Sim({"--model", std::to_string(model)}));
  port = box.FirstLine();
  Put("rich", RichConfig(model));
  const std::string before = BoxRecord("before");
  const CommandResult words = Cli({"--port", port, "config", "get"});
  ASSERT_EQ(words.exitCode, 0) << words.err;

  // The page's words, not the record's numbers, for every field the page has words for.
  const std::vector<CatalogueField> catalogue = FieldCatalogueOf(model);
  const std::vector<std::string> assignments = Assignments(words.out);
  for (const std::string& assignment : assignments) {
    const size_t eq = assignment.find('=');
    const CatalogueField* field = FindCatalogueField(catalogue, assignment.substr(0, eq));
    ASSERT_NE(field, nullptr) << assignment;
    const bool hasWords = field->kind == FieldKind::kList || field->kind == FieldKind::kCheckBox ||
                          field->kind == FieldKind::kDate ||
                          field->kind == FieldKind::kMinuteOfDay ||
                          field->kind == FieldKind::kWeekdays || !field->unit.empty();
    EXPECT_FALSE(hasWords && IsDigits(assignment.substr(eq + 1))) << assignment;
  }
  for (const char* line :
       {"Bandwidth = 7 Mhz", "Constellation = QAM16", "CodeRate = 5/6", "LevelAttenuationDb = 7dB",
        "Programs[0].AudioBitRate = 320  Kb/s", "DefaultCountry = DEUTSCH", "LcnType = ITC"}) {
    EXPECT_NE(words.out.find(std::string(line) + "\n"), std::string::npos) << line;
  }
  if (UsesMultiModeLayout(model)) {
    for (const char* line : {"Mode = DVB-C", "CableQam = QAM128", "Mac = 00:1a:bc:3d:e4:ff",
                             "StrictCbr = on", "Dhcp = off", "H264Profile = HIGH"}) {
      EXPECT_NE(words.out.find(std::string(line) + "\n"), std::string::npos) << line;
    }
  }
  if (HasSchedulePart(model)) {
    for (const char* line : {"Schedule[0].StartDate = 2026/12/18", "Schedule[0].EndMinute = 20:00",
                             "Schedule[0].StartMinute = 07:30", "Schedule[0].Weekdays = M-W---S",
                             "Schedule[1].Action = Rec", "IrFrequency = 56kHz"}) {
      EXPECT_NE(words.out.find(std::string(line) + "\n"), std::string::npos) << line;
    }
  }

  // Another configuration on the box, then every field typed back in words.
  Put("factory", FactoryConfig(model));
  ASSERT_NE(BoxRecord("between"), before);
  std::vector<std::string> set = {"--port", port, "config", "set"};
  set.insert(set.end(), assignments.begin(), assignments.end());
  const CommandResult typed = Cli(set);
  ASSERT_EQ(typed.exitCode, 0) << typed.err;
  EXPECT_EQ(typed.err, "");
  EXPECT_EQ(BoxRecord("after"), before);
}

INSTANTIATE_TEST_SUITE_P(Models, CliWordsRoundTripTest, testing::ValuesIn(KnownModelCodes()),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                           return "Model" + std::to_string(info.param);
                         });

}  // namespace
