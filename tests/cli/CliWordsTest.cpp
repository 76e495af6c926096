// velmora-cli in the page's words: every field of every model read in words and typed back
// gives the box the same record; the words a technician types are taken, and wrong ones are
// refused with the valid items.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "CliPrograms.h"
#include "link/ModelTable.h"
#include "page/FieldCatalogue.h"
#include "record/ConfigRecord.h"
#include "record/FactoryConfig.h"
#include "support/TempFolder.h"
#include "support/Transcript.h"

namespace {

// A configuration with a value other than the first item in every list the model carries,
// two schedule entries and a MAC address with letters, all within the page's rules.
DeviceConfig RichConfig(uint8_t model) {
  // The configuration starts from the model's factory record, so fields not set below keep values
  // the page accepts.
  DeviceConfig c = FactoryConfig(model);
  // Each value is an item index, not the first one (e.g. Bandwidth 1 reads "7 Mhz", Constellation
  // 1 "QAM16", CodeRate 3 "5/6"). The word checks in the round trip rely on these exact indices.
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
    // The audio bit rate index 3 is read as "320  Kb/s", with the page's two spaces. Program 1
    // then gets its own rate, so the programs differ.
    p.AudioBitRate = 3;
    p.AudioCodec = 1;
  }
  c.Programs[1].Name = "Second";
  c.Programs[1].AudioBitRate = 2;
  // Only multi-mode models carry output mode, cable QAM, IP and video settings; the others get USB
  // playback fields instead.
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
    // The MAC has hex letters so that the words check can confirm it is printed in lower case with
    // colons.
    c.Mac = {0x00, 0x1a, 0xbc, 0x3d, 0xe4, 0xff};
    c.IpAddress = "10.1.2.3";
  } else {
    c.PlayRecUsb = 1;
    c.PlayFileName = "news.ts";
  }
  // Schedule entries and IrFrequency exist only for models with a schedule part; for the others
  // these fields are left at their factory values.
  if (HasSchedulePart(model)) {
    c.IrFrequency = 2;
    c.ScheduleCount = 2;
    // Dates pack as (year << 16) | (month << 8) | day: 2026 << 16 = 132775936, plus 12 << 8 =
    // 3072, plus 18 gives 132779026, read as 2026/12/18. Minutes count from midnight (450 = 07:30,
    // 1200 = 20:00). Weekdays 0x51 sets Monday 0x40, Wednesday 0x10 and Sunday 0x01, read as
    // "M-W---S".
    c.Schedule[0] = {(2026u << 16) | (12u << 8) | 18u,
                     (2026u << 16) | (12u << 8) | 31u,
                     450,
                     1200,
                     0x51,
                     0,
                     "morning.ts"};
    // The second entry starts and ends on the same day and spans the whole day, 0 to 1439 = 23:59.
    // Its weekdays are 0x7F, every day, and its action is 1 ("Rec").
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

// Reads the whole file as raw bytes, so two records can be compared as strings.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "Name = value" lines into "Name=value" assignments.
std::vector<std::string> Assignments(const std::string& listing) {
  // Turns "config get" output into arguments for "config set". Each line must contain " = ", and a
  // line without it is reported as a test failure. The value is kept exactly as printed, spaces
  // included (e.g. "Bandwidth=7 Mhz").
  std::vector<std::string> assignments;
  std::istringstream in(listing);
  for (std::string line; std::getline(in, line);) {
    const size_t eq = line.find(" = ");
    EXPECT_NE(eq, std::string::npos) << line;
    assignments.push_back(line.substr(0, eq) + "=" + line.substr(eq + 3));
  }
  return assignments;
}

// An empty string is not digits, so an empty value never counts as a bare number.
bool IsDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Parameterised by model code. The fixture's port must be set before Put or BoxRecord is called,
// because both talk to that port.
class CliWordsRoundTripTest : public testing::TestWithParam<uint8_t> {
 protected:
  // Encodes the configuration for the test's model, writes it into the temp folder and uploads it
  // with "config put"; --quiet keeps the command's output out of the check. Returns the written
  // file's path.
  std::string Put(const std::string& name, const DeviceConfig& config) {
    const std::vector<uint8_t> bytes = EncodeConfigRecord(config, GetParam());
    const std::string file = folder.WriteFile(name, std::string(bytes.begin(), bytes.end()));
    const CommandResult put = Cli({"--port", port, "--quiet", "config", "put", file});
    EXPECT_EQ(put.exitCode, 0) << put.err;
    return file;
  }
  // "config get -o" is given a base path and prints the path of the file it wrote; that output,
  // without its final newline, is read back as the box's record bytes.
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
  // The simulator runs for the given model. Its port is stored in the fixture before Put, which
  // needs it.
  BackgroundProcess box(Sim({"--model", std::to_string(model)}));
  port = box.FirstLine();
  Put("rich", RichConfig(model));
  const std::string before = BoxRecord("before");
  // Without --raw or --json, get prints "Name = value" lines in the page's words; these lines are
  // both checked and typed back later.
  const CommandResult words = Cli({"--port", port, "config", "get"});
  ASSERT_EQ(words.exitCode, 0) << words.err;

  // The page's words, not the record's numbers, for every field the page has words for.
  const std::vector<CatalogueField> catalogue = FieldCatalogueOf(model);
  // Every printed name must be a field in the model's catalogue, and any field the page shows in
  // words (list, check box, date, minute of day, weekdays, or a field with a unit) must not come
  // out as bare digits.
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
  // Exact lines follow from RichConfig's indices. Each is searched with its newline, so a longer
  // value with the same start does not match.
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
  // The factory record must differ from the rich one; otherwise the final equality would pass
  // without the typed words having changed anything.
  ASSERT_NE(BoxRecord("between"), before);
  // All assignments go in one "config set". It must succeed with no warnings and leave the box
  // holding the very bytes it held before.
  std::vector<std::string> set = {"--port", port, "config", "set"};
  set.insert(set.end(), assignments.begin(), assignments.end());
  const CommandResult typed = Cli(set);
  ASSERT_EQ(typed.exitCode, 0) << typed.err;
  EXPECT_EQ(typed.err, "");
  EXPECT_EQ(BoxRecord("after"), before);
}

// Runs once per known model, named like "Model134".
INSTANTIATE_TEST_SUITE_P(Models, CliWordsRoundTripTest, testing::ValuesIn(KnownModelCodes()),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                           return "Model" + std::to_string(info.param);
                         });

}  // namespace

namespace {

class CliWordsTest : public testing::Test {
 protected:
  // Each start writes its simulator's transcript to t.txt in the temp folder; Writes reads that
  // file later.
  void Start(const std::string& model) {
    box = std::make_unique<BackgroundProcess>(
        Sim({"--model", model, "--transcript", Transcript().string()}));
    port = box->FirstLine();
  }
  std::filesystem::path Transcript() const { return folder.Path() / "t.txt"; }
  // Puts "--port <port>" before the given arguments, so every Box call goes to the started
  // simulator.
  CommandResult Box(std::vector<std::string> args) const {
    args.insert(args.begin(), {"--port", port});
    return Cli(args);
  }
  // Counts the transcript entries whose code is "50"; the refusal test compares this count before
  // and after to show that refused sets sent none.
  size_t Writes() const {
    const auto codes = TranscriptCodes(Transcript());
    return static_cast<size_t>(std::count(codes.begin(), codes.end(), "50"));
  }

  TempFolder folder;
  std::unique_ptr<BackgroundProcess> box;
  std::string port;
};

TEST_F(CliWordsTest, SetTakesThePagesWordsAndSaysWhatTheBoxHolds) {
  Start("121");
  const CommandResult r =
      Box({"config", "set", "Bandwidth=8 Mhz", "Constellation=qam16", "H264Profile=high", "Dhcp=ON",
           "LevelAttenuationDb=12 dB", "Mode=dvb-c", "CableQam=QAM256"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Only the first line is compared; it echoes each value in the page's spelling, e.g. "12 dB"
  // comes back as "12dB" and "ON" as "on".
  EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1),
            "config set: the box holds Bandwidth = 8 Mhz, Constellation = QAM16, "
            "H264Profile = HIGH, Dhcp = on, LevelAttenuationDb = 12dB, Mode = DVB-C, "
            "CableQam = QAM256\n");
  // --raw JSON shows the stored indices: "8 Mhz" is 2, QAM16 is 1, "dvb-c" is Mode 2, and QAM256
  // is CableQam 4.
  const auto held = nlohmann::json::parse(Box({"config", "get", "--json", "--raw"}).out);
  EXPECT_EQ(held["Bandwidth"], 2);
  EXPECT_EQ(held["Constellation"], 1);
  EXPECT_EQ(held["H264Profile"], 1);
  EXPECT_EQ(held["Dhcp"], 1);
  EXPECT_EQ(held["LevelAttenuationDb"], 12);
  EXPECT_EQ(held["Mode"], 2);
  EXPECT_EQ(held["CableQam"], 4);

  // "6MHz", with no space and a different case, is still taken for "6 Mhz". With --quiet the
  // confirmation line is left out, so the output starts with the listing's "Reference = ENC121"
  // line.
  const CommandResult quiet = Box({"--quiet", "config", "set", "Bandwidth=6MHz"});
  ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
  EXPECT_EQ(quiet.out.substr(0, quiet.out.find('\n') + 1), "Reference = ENC121\n")
      << "--quiet leaves the listing alone";
  EXPECT_NE(quiet.out.find("\nBandwidth = 6 Mhz\n"), std::string::npos) << quiet.out;
}

// This one message covers every malformed weekdays value: a wrong length, an unknown day name, or
// a separator other than a comma.
constexpr const char* kNotWeekdays =
    "not weekdays: seven places, each its weekday's letter of MTWTFSS or - (M-W---S), or day "
    "names of Mon, Tue, Wed, Thu, Fri, Sat, Sun or Monday to Sunday, joined by commas "
    "(Mon,Wed,Sun)";

TEST_F(CliWordsTest, WordsThatMatchNoItemAreRefusedWithTheItemsAndNothingIsWritten) {
  Start("134");
  const size_t writes = Writes();
  const struct {
    const char* assignment;
    const char* reason;
  } kCases[] = {
      {"Bandwidth=9 Mhz", "not one of \"6 Mhz\" (0), \"7 Mhz\" (1), \"8 Mhz\" (2)"},
      {"Programs[0].AudioBitRate=64 Kb/s",
       "not one of \"128 Kb/s\" (0), \"192 Kb/s\" (1), \"256 Kb/s\" (2), \"320  Kb/s\" (3)"},
      {"PlayRecUsb=maybe", "not one of \"off\" (0), \"on\" (1)"},
      {"Schedule[0].StartDate=2026/02/30",
       "not a date of the calendar like 2026/12/18 or 2026-12-18"},
      {"Schedule[0].StartMinute=25:00", "not a time of day like 07:30"},
      {"Schedule[0].Weekdays=MTW", kNotWeekdays},
      {"Schedule[0].Weekdays=Mon,Funday", kNotWeekdays},
      {"Schedule[0].Weekdays=Mon;Wed", kNotWeekdays},
      {"Schedule[0].Action=pause", "not one of \"Play\" (0), \"Rec\" (1)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.assignment);
    // A valid change before the refused one is not written either.
    const CommandResult r = Box({"config", "set", "Constellation=QAM16", c.assignment});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "velmora-cli: " + std::string(c.assignment) + ": " + c.reason +
                         "; nothing was written\n");
    EXPECT_EQ(r.out, "");
  }
  // A number beyond a list's items is refused with the page's text and the items.
  const CommandResult number = Box({"config", "set", "Programs[0].AudioBitRate=192"});
  EXPECT_EQ(number.exitCode, 2);
  EXPECT_EQ(number.err,
            "velmora-cli: Programs[0].AudioBitRate=192: Enter an integer between 0 and 3. (out of "
            "range; one of \"128 Kb/s\" (0), \"192 Kb/s\" (1), \"256 Kb/s\" (2), \"320  Kb/s\" "
            "(3); nothing was written)\n");
  // After all the refused commands the transcript holds as many writes as before, so nothing
  // reached the box.
  EXPECT_EQ(Writes(), writes);
}

TEST_F(CliWordsTest, DatesTimesAndWeekdaysAreTypedAsTheScheduleShowsThem) {
  Start("134");
  // Dates are typed with either "-" or "/", a time without its leading zero ("7:30") and weekdays
  // in lower case; all must be accepted.
  const CommandResult r =
      Box({"config", "set", "ScheduleCount=1", "Schedule[0].StartDate=2026-12-18",
           "Schedule[0].EndDate=2026/12/31", "Schedule[0].StartMinute=7:30",
           "Schedule[0].EndMinute=23:05", "Schedule[0].Weekdays=mtwtf--", "Schedule[0].Action=Rec",
           "Schedule[0].FileName=news.ts"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const CommandResult list = Box({"schedule", "list"});
  // The schedule list prints the start time as typed, "7:30", while the JSON text below gives
  // "07:30".
  EXPECT_EQ(list.out, "1  2026/12/18  7:30  2026/12/31  23:05  MTWTF--  Rec  news.ts\n");
  // JSON without --raw pairs each field's stored value with its text: 2026/12/18 is 132779026,
  // 07:30 is 450, and MTWTF-- is 124 (0x40 + 0x20 + 0x10 + 0x08 + 0x04).
  const auto held = nlohmann::json::parse(Box({"config", "get", "--json"}).out)["Schedule"][0];
  EXPECT_EQ(held["StartDate"],
            nlohmann::json::parse(R"({"value": 132779026, "text": "2026/12/18"})"));
  EXPECT_EQ(held["StartMinute"], nlohmann::json::parse(R"({"value": 450, "text": "07:30"})"));
  EXPECT_EQ(held["Weekdays"], nlohmann::json::parse(R"({"value": 124, "text": "MTWTF--"})"));
  EXPECT_EQ(held["Action"], nlohmann::json::parse(R"({"value": 1, "text": "Rec"})"));
  EXPECT_EQ(held["FileName"], nlohmann::json::parse(R"({"value": "news.ts", "text": "news.ts"})"));
}

// The weekdays by the list's letters or the days' names, the action by the list's words or its
// number, in any case; the box holds each as the record's number.
TEST_F(CliWordsTest, WeekdaysByLettersOrNamesAndTheActionByItsWords) {
  Start("134");
  // An entry added through "schedule add" makes Schedule[0] exist, so each case below sets one of
  // its fields.
  ASSERT_EQ(Box({"schedule", "add", "play", "a.ts", "--from", "2026-12-18 07:00", "--to",
                 "2026-12-18 08:00"})
                .exitCode,
            0);
  const struct {
    const char* assignment;
    const char* field;
    int held;
  } kCases[] = {
      {"Schedule[0].Weekdays=Mon,Wed,Sun", "Weekdays", 0x51},
      {"Schedule[0].Weekdays=mtwtfss", "Weekdays", 0x7F},
      {"Schedule[0].Weekdays=saturday, SUNDAY", "Weekdays", 0x03},
      {"Schedule[0].Weekdays=-T-T---", "Weekdays", 0x28},
      {"Schedule[0].Weekdays=fri", "Weekdays", 0x04},
      {"Schedule[0].Weekdays=64", "Weekdays", 0x40},
      {"Schedule[0].Action=rec", "Action", 1},
      {"Schedule[0].Action=PLAY", "Action", 0},
      {"Schedule[0].Action=Rec", "Action", 1},
      {"Schedule[0].Action=0", "Action", 0},
  };
  // Each case is set on its own and then read back through --raw JSON as the stored number.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.assignment);
    const CommandResult r = Box({"config", "set", c.assignment});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto held = nlohmann::json::parse(Box({"config", "get", "--json", "--raw"}).out);
    EXPECT_EQ(held["Schedule"][0][c.field], c.held);
  }
}

// --raw prints the record's numbers, as the tool did before it spoke the page's words.
TEST_F(CliWordsTest, RawPrintsTheRecordsNumbers) {
  Start("134");
  const CommandResult raw = Box({"config", "get", "--raw"});
  ASSERT_EQ(raw.exitCode, 0) << raw.err;
  // The factory values of model 134 print as indices under --raw; the same fields print in words
  // further down (2 is "8 Mhz", 2 is "QAM64").
  for (const char* line : {"\nBandwidth = 2\n", "\nConstellation = 2\n", "\nPlayRecUsb = 1\n",
                           "\nLevelAttenuationDb = 0\n", "\nPrograms[0].AudioBitRate = 1\n"}) {
    EXPECT_NE(raw.out.find(line), std::string::npos) << line << raw.out;
  }
  // --raw gives the same output whether it comes before or after the command.
  EXPECT_EQ(Box({"--raw", "config", "get"}).out, raw.out) << "before the command as well";
  const auto json = nlohmann::json::parse(Box({"config", "get", "--json", "--raw"}).out);
  EXPECT_EQ(json["Bandwidth"], 2);
  // Text fields have no index, so their raw JSON value is the string itself.
  EXPECT_EQ(json["NetworkName"], "HD Network");
  EXPECT_EQ(json["Programs"][0]["AudioBitRate"], 1);

  const CommandResult words = Box({"config", "get"});
  for (const char* line :
       {"\nBandwidth = 8 Mhz\n", "\nConstellation = QAM64\n", "\nPlayRecUsb = on\n",
        "\nLevelAttenuationDb = 0dB\n", "\nPrograms[0].AudioBitRate = 192 Kb/s\n"}) {
    EXPECT_NE(words.out.find(line), std::string::npos) << line << words.out;
  }
}

TEST_F(CliWordsTest, CommandsThatChangeTheBoxSaySoUnlessQuiet) {
  Start("134");
  const struct {
    std::vector<std::string> args;
    const char* line;
  } kCases[] = {
      {{"clock", "set", "2026-12-18 07:30:05"},
       "clock set: the box's clock is 2026/12/18 07:30:05"},
      {{"play", "DEMO.TS"}, "play: the box is playing DEMO.ts"},
      {{"play"}, "play: the box is playing DEMO.ts"},
      {{"record"}, "record: the box is recording"},
      {{"stop"}, "stop: the box has stopped playing and recording"},
      {{"edid"}, "edid: the box is programming its HDMI EDID"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    const CommandResult r = Box(c.args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, std::string(c.line) + "\n");
    std::vector<std::string> quiet = {"--quiet"};
    quiet.insert(quiet.end(), c.args.begin(), c.args.end());
    const CommandResult q = Box(quiet);
    EXPECT_EQ(q.exitCode, 0) << q.err;
    EXPECT_EQ(q.out, "");
  }
  // The confirmation counts the box's entries, in the singular for 1 and the plural for 0.
  const CommandResult added = Box({"schedule", "add", "play", "a.ts", "--from", "2026-12-18 07:00",
                                   "--to", "2026-12-18 08:00"});
  ASSERT_EQ(added.exitCode, 0) << added.err;
  EXPECT_EQ(added.out.substr(0, added.out.find('\n') + 1),
            "schedule add: the box's schedule holds 1 entry\n");
  const CommandResult deleted = Box({"schedule", "delete", "1"});
  // After the confirmation, delete also prints the resulting schedule; --quiet drops only the
  // confirmation, as list shows.
  EXPECT_EQ(deleted.out,
            "schedule delete: the box's schedule holds 0 entries\nno schedule entries\n");
  EXPECT_EQ(Box({"--quiet", "schedule", "list"}).out, "no schedule entries\n");
}

TEST_F(CliWordsTest, DiffSpeaksThePagesWordsUnlessRaw) {
  // The diff compares two record files written here, so no box is needed. Bandwidth goes from 1 to
  // 2, and b gains one schedule entry.
  DeviceConfig a = FactoryConfig(134);
  a.Bandwidth = 1;
  DeviceConfig b = a;
  b.Bandwidth = 2;
  b.ScheduleCount = 1;
  // The same day at both ends, 450 to 480 minutes (07:30 to 08:00), weekdays 0x51, and action 1.
  b.Schedule[0] = {(2026u << 16) | (12u << 8) | 18u,
                   (2026u << 16) | (12u << 8) | 18u,
                   450,
                   480,
                   0x51,
                   1,
                   "news.ts"};
  const auto write = [&](const std::string& name, const DeviceConfig& config) {
    const std::vector<uint8_t> bytes = EncodeConfigRecord(config, 134);
    return folder.WriteFile(name, std::string(bytes.begin(), bytes.end())).string();
  };
  const std::string one = write("a.itc", a);
  const std::string other = write("b.itc", b);
  const CommandResult words = Cli({"config", "diff", one, other});
  // Exit code 1 reports that the records differ, not an error. A new schedule entry is shown in
  // full against "(none)".
  EXPECT_EQ(words.exitCode, 1) << words.err;
  EXPECT_EQ(words.out,
            "Bandwidth: 7 Mhz -> 8 Mhz\n"
            "ScheduleCount: 0 -> 1\n"
            "Schedule[0]: (none) -> StartDate=2026/12/18 EndDate=2026/12/18 StartMinute=07:30 "
            "EndMinute=08:00 Weekdays=M-W---S Action=Rec FileName=news.ts\n");
  const CommandResult raw = Cli({"config", "diff", one, other, "--raw"});
  EXPECT_EQ(raw.out,
            "Bandwidth: 1 -> 2\n"
            "ScheduleCount: 0 -> 1\n"
            "Schedule[0]: (none) -> StartDate=132779026 EndDate=132779026 StartMinute=450 "
            "EndMinute=480 Weekdays=81 Action=1 FileName=news.ts\n");
  // The JSON form is an array of differences. The third one, index 2, is the schedule entry, and
  // its "b" side gives each field as a value with its text.
  const auto json = nlohmann::json::parse(Cli({"config", "diff", one, other, "--json"}).out);
  EXPECT_EQ(json[2]["b"]["Weekdays"], nlohmann::json::parse(R"({"value": 81, "text": "M-W---S"})"));
}

TEST_F(CliWordsTest, FieldsOfAModelOfTheBoxAndOfEveryModel) {
  // --json lists, for each field, its kind, captions and either its items or its low and high
  // limits.
  const CommandResult one = Cli({"config", "fields", "--model", "121", "--json"});
  ASSERT_EQ(one.exitCode, 0) << one.err;
  const auto list = nlohmann::json::parse(one.out);
  const auto bandwidth = std::find_if(list.begin(), list.end(),
                                      [](const auto& f) { return f["name"] == "Bandwidth"; });
  ASSERT_NE(bandwidth, list.end());
  EXPECT_EQ(*bandwidth, nlohmann::json::parse(R"json({"name": "Bandwidth", "kind": "list",
      "values": "\"6 Mhz\" (0), \"7 Mhz\" (1), \"8 Mhz\" (2)", "caption": "Bandwidth :",
      "items": [{"value": 0, "text": "6 Mhz"}, {"value": 1, "text": "7 Mhz"},
                {"value": 2, "text": "8 Mhz"}]
})json"));
  const auto frequency = std::find_if(list.begin(), list.end(),
                                      [](const auto& f) { return f["name"] == "FrequencyKHz"; });
  ASSERT_NE(frequency, list.end());
  EXPECT_EQ((*frequency)["low"], 47000);
  EXPECT_EQ((*frequency)["high"], 862000);
  EXPECT_EQ((*frequency)["caption"], "Freq. (kHz) :");

  const CommandResult text = Cli({"config", "fields", "--model", "128"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  // The text form puts each field on one line: name, kind, range with its unit, and the page's
  // caption in quotes. Model 128 has no schedule fields.
  EXPECT_NE(text.out.find("\nLevelAttenuationDb        integer    0 to 15 dB  \"Level Att. :\"\n"),
            std::string::npos)
      << text.out;
  EXPECT_EQ(text.out.find("Schedule["), std::string::npos) << "model 128 keeps no schedule";

  // "--model box" reads the model from the box on the port. Model 142 shows the second program's
  // fields and the schedule fields as "Schedule[n]", and has no Mode field.
  Start("142");
  const CommandResult boxFields = Box({"config", "fields", "--model", "box"});
  ASSERT_EQ(boxFields.exitCode, 0) << boxFields.err;
  EXPECT_NE(boxFields.out.find("\nPrograms[1].Lcn "), std::string::npos);
  EXPECT_NE(boxFields.out.find("\nSchedule[n].Weekdays "), std::string::npos);
  EXPECT_EQ(boxFields.out.find("\nMode "), std::string::npos);

  // Without --model, every field is listed with the models that carry it: "all models", a single
  // model, or a range written as "131 to 143".
  const CommandResult all = Cli({"config", "fields"});
  ASSERT_EQ(all.exitCode, 0) << all.err;
  EXPECT_NE(all.out.find("  \"Bandwidth :\"  all models\n"), std::string::npos);
  EXPECT_NE(all.out.find("  \"DVB-T / DVB-C / IP\"  models 121\n"), std::string::npos);
  EXPECT_NE(all.out.find("  models 131 to 143\n"), std::string::npos);

  // An unknown code and a non-number are both refused with exit 2, and the message lists the known
  // codes.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"config", "fields", "--model", "122"},
        std::vector<std::string>{"config", "fields", "--model", "12x"}}) {
    const CommandResult refused = Cli(args);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, "velmora-cli: --model " + args.back() +
                               " is not a known model code (121, 128, 131 to 143) nor \"box\"\n");
  }
  // --all is a usage error with "config fields".
  EXPECT_EQ(Cli({"--all", "config", "fields"}).exitCode, 2);
}

}  // namespace
