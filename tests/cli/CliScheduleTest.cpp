// velmora-cli's schedule and play/record/stop commands against a velmora-boxsim process,
// with what the box received read from its transcript.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "record/ConfigRecord.h"
#include "record/FactoryConfig.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

// Each test starts a velmora-boxsim that records what it receives in transcript.txt inside the
// test's folder. Cli points velmora-cli at that process. NewRequests hands out only the transcript
// lines added since its last call, so a test calls it once to discard earlier traffic and again
// after the command it checks. Start must run before any Cli call, because box is dereferenced
// there.
class CliScheduleTest : public testing::Test {
 protected:
  void Start(int model = 142, const std::vector<std::string>& more = {}) {
    std::vector<std::string> args{BinaryPath("velmora-boxsim"), "--model", std::to_string(model),
                                  "--transcript", (folder.Path() / "transcript.txt").string()};
    args.insert(args.end(), more.begin(), more.end());
    // The old BackgroundProcess is destroyed before the new one is made, so tests that call Start
    // repeatedly never hold two at once. Zeroing seen makes the next NewRequests start from the
    // transcript's first line.
    box.reset();
    box = std::make_unique<BackgroundProcess>(args);
    seen = 0;
    // A fatal assertion here only returns from Start, so the calling test goes on. FirstLine is
    // what every later command passes after --port.
    ASSERT_FALSE(box->FirstLine().empty());
  }
  CommandResult Cli(std::vector<std::string> args) const {
    // Every command gets the binary, --port and this box's first line ahead of its own arguments.
    args.insert(args.begin(), {BinaryPath("velmora-cli"), "--port", box->FirstLine()});
    return RunCommand(args);
  }
  CommandResult Add(const std::string& action, const std::string& file, const std::string& from,
                    const std::string& to, const std::string& days = "") const {
    // Add always asks for --json so Field can parse the reply. --days is left out when empty, and
    // the first test shows such entries listed as MTWTFSS.
    std::vector<std::string> args = {"schedule", "add", action, file, "--from", from, "--to", to};
    if (!days.empty()) {
      args.insert(args.end(), {"--days", days});
    }
    args.push_back("--json");
    return Cli(args);
  }
  // Requests received since the last call.
  std::vector<std::string> NewRequests() {
    // The whole transcript is read again on each call. For example, with seen at 5 and eight lines
    // now on file, lines six to eight are returned and seen becomes 8.
    std::ifstream in(folder.Path() / "transcript.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
    }
    std::vector<std::string> fresh(lines.begin() + static_cast<long>(seen), lines.end());
    seen = lines.size();
    return fresh;
  }
  // The last of them, or "" when there was none.
  std::string LastNewRequest() {
    // Like NewRequests, this consumes every new line, not only the last one.
    const std::vector<std::string> fresh = NewRequests();
    return fresh.empty() ? std::string() : fresh.back();
  }
  // One field of every listed row.
  static std::vector<std::string> Field(const std::string& json, const char* name) {
    std::vector<std::string> values;
    // The reply must be a JSON array of objects whose named field is a string. Otherwise nlohmann
    // throws, and the test fails with an exception.
    for (const auto& row : nlohmann::json::parse(json)) {
      values.push_back(row[name].get<std::string>());
    }
    return values;
  }
  std::vector<std::string> Listed(const char* name) const {
    const CommandResult list = Cli({"schedule", "list", "--json"});
    // This uses EXPECT rather than ASSERT because gtest's fatal assertions cannot be used in a
    // function returning a value. The output is still parsed after a failure.
    EXPECT_EQ(list.exitCode, 0) << list.err;
    return Field(list.out, name);
  }

  TempFolder folder;
  std::unique_ptr<BackgroundProcess> box;
  // Count of transcript lines already handed out by NewRequests.
  size_t seen = 0;
};

using Texts = std::vector<std::string>;

// Three entries are added out of start order. The list must sort them by start date and time, so
// a.ts, the 22:00 entry of the day before, comes first.
TEST_F(CliScheduleTest, AddedEntriesAreWrittenReadBackAndListedInStartOrder) {
  Start();
  ASSERT_EQ(Add("play", "c.ts", "2024-05-02 10:00", "2024-05-02 11:00").exitCode, 0);
  ASSERT_EQ(Add("play", "a.ts", "2024-05-01 22:00", "2024-05-02 06:00", "M-W---S").exitCode, 0);
  // Discards the first two adds' lines, so only the third add's requests are checked below.
  NewRequests();
  const CommandResult last = Add("record", "b.ts", "2024-05-02 08:30", "2024-05-02 09:00");
  ASSERT_EQ(last.exitCode, 0) << last.err;
  const Texts requests = NewRequests();
  ASSERT_GE(requests.size(), 3u);
  // The add must end in a 70 request, a line starting with 50, and another 70. This is the pattern
  // the test name calls written and read back.
  EXPECT_EQ(requests[requests.size() - 3], "70");
  EXPECT_EQ(requests[requests.size() - 2].substr(0, 2), "50");
  EXPECT_EQ(requests.back(), "70");
  EXPECT_EQ(Field(last.out, "FileName"), (Texts{"a.ts", "b.ts", "c.ts"}));
  // Start times show the hour without a leading zero: 8:30, not 08:30.
  EXPECT_EQ(Field(last.out, "StartTime"), (Texts{"22:00", "8:30", "10:00"}));
  EXPECT_EQ(Field(last.out, "Weekdays"), (Texts{"M-W---S", "MTWTFSS", "MTWTFSS"}));
  EXPECT_EQ(Field(last.out, "Action"), (Texts{"Play", "Rec", "Play"}));
  EXPECT_EQ(Listed("FileName"), (Texts{"a.ts", "b.ts", "c.ts"}));

  // Without --json the list is numbered from 1, with slashed dates and two spaces between columns.
  const CommandResult text = Cli({"schedule", "list"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_EQ(text.out,
            "1  2024/05/01  22:00  2024/05/02  6:00  M-W---S  Play  a.ts\n"
            "2  2024/05/02  8:30  2024/05/02  9:00  MTWTFSS  Rec  b.ts\n"
            "3  2024/05/02  10:00  2024/05/02  11:00  MTWTFSS  Play  c.ts\n");
}

// A refused entry exits 2 with the reason and sends no write.
TEST_F(CliScheduleTest, RefusedEntriesExitTwoWithTheReasonAndWriteNothing) {
  // Three refusals that carry a reason: an end before the start, no weekday, and an empty file
  // name. Transcript lines starting with 50, which these tests treat as writes, must not appear.
  Start();
  const struct {
    std::vector<std::string> entry;
    const char* reason;
  } cases[] = {
      {{"play", "a.ts", "2024-05-01 20:00", "2024-05-01 19:59"}, "ends before it starts"},
      {{"play", "a.ts", "2024-05-01 20:00", "2024-05-01 21:00", "-------"}, "no weekday"},
      {{"play", "", "2024-05-01 20:00", "2024-05-01 21:00"}, "no file name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    const auto& e = c.entry;
    // A fifth element, when present, is the --days value.
    const CommandResult r = Add(e[0], e[1], e[2], e[3], e.size() > 4 ? e[4] : "");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    for (const std::string& request : NewRequests()) {
      EXPECT_NE(request.substr(0, 2), "50");
    }
  }
  // Malformed inputs: hour 24, slashes in place of dashes, and weekday letters other than MTWTFSS.
  // These must be refused before the box receives any request at all, which is stricter than the
  // first loop.
  for (const auto& [from, days] : {std::pair{"2024-05-01 24:00", "MTWTFSS"},
                                   {"2024/05/01 20:00", "MTWTFSS"},
                                   {"2024-05-01 20:00", "LMMJVSD"}}) {
    SCOPED_TRACE(from);
    const CommandResult r = Add("play", "a.ts", from, "2024-05-02 06:00", days);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(NewRequests().empty()) << "refused before the box is asked";
  }
  // Nothing was accepted in this test, so the list stays empty.
  EXPECT_TRUE(Listed("FileName").empty());
}

// The action is the tool's "play"/"record" or the list's "Play"/"Rec", and the weekdays the
// list's letters or the days' names, in any case.
TEST_F(CliScheduleTest, ActionsAndWeekdaysAreTakenAsTheListShowsThemOrByName) {
  // Seven spellings are each mapped to the list's action word and its seven-place weekday string.
  // For example, Mon,Wed,Sun gives M-W---S and SUN gives ------S.
  Start();
  const struct {
    const char* action;
    const char* days;
    const char* listedAction;
    const char* listedDays;
  } kCases[] = {
      {"play", "", "Play", "MTWTFSS"},
      {"record", "Mon,Wed,Sun", "Rec", "M-W---S"},
      {"Play", "mon, wed, sun", "Play", "M-W---S"},
      {"Rec", "m-w---s", "Rec", "M-W---S"},
      {"PLAY", "Tuesday,Saturday", "Play", "-T---S-"},
      {"rec", "SUN", "Rec", "------S"},
      {"RECORD", "Mon,Tue,Wed,Thu,Fri", "Rec", "MTWTF--"},
  };
  Texts actions;
  Texts days;
  int day = 1;
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.action) + " " + c.days);
    // Each a day later, so that the list keeps the cases' order.
    const std::string date = "2024-05-0" + std::to_string(day++);
    const CommandResult r = Add(c.action, "a.ts", date + " 08:00", date + " 09:00", c.days);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    actions.push_back(c.listedAction);
    days.push_back(c.listedDays);
  }
  // Each Listed call runs a fresh list. Comparing against the collected vectors checks both the
  // row order and each mapping.
  EXPECT_EQ(Listed("Action"), actions);
  EXPECT_EQ(Listed("Weekdays"), days);
}

TEST_F(CliScheduleTest, AnActionOrWeekdaysOfNoFormAreRefusedWithTheFormsBeforeTheBoxIsAsked) {
  Start();
  // These accepted forms are spelled out inside every refusal message below.
  const std::string kActions = "play, record, or the list's Play, Rec (in any case)";
  const std::string kDays =
      "seven places, each its weekday's letter of MTWTFSS or - (M-W---S), or day names of Mon, "
      "Tue, Wed, Thu, Fri, Sat, Sun or Monday to Sunday, joined by commas (Mon,Wed,Sun)";
  const struct {
    const char* action;
    const char* days;
    std::string message;
  } kCases[] = {
      {"pause", "", "action \"pause\" is not one of " + kActions},
      {"recording", "", "action \"recording\" is not one of " + kActions},
      {"", "", "action \"\" is not one of " + kActions},
      {"play", "Mon,Funday", "--days \"Mon,Funday\" is not weekdays: " + kDays},
      {"play", "Mon;Wed", "--days \"Mon;Wed\" is not weekdays: " + kDays},
      {"Rec", "Mon,", "--days \"Mon,\" is not weekdays: " + kDays},
      {"Rec", "LMMJVSD", "--days \"LMMJVSD\" is not weekdays: " + kDays},
  };
  // Clears earlier lines so each case's check sees only its own command's requests. A trailing
  // comma in Mon, and the semicolon in Mon;Wed make the whole value refused, not partly taken.
  NewRequests();
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.action) + " " + c.days);
    const CommandResult r = Add(c.action, "a.ts", "2024-05-01 08:00", "2024-05-01 09:00", c.days);
    EXPECT_EQ(r.exitCode, 2);
    // The whole of stderr must be exactly one line: velmora-cli:, then the message.
    EXPECT_EQ(r.err, "velmora-cli: " + c.message + "\n");
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(NewRequests().empty()) << "refused before the box is asked";
  }
}

// A schedule field typed or put with a value the schedule editor could not have written is
// refused with the editor's rule and nothing is written, unless --force asks for it.
TEST_F(CliScheduleTest, ScheduleFieldsOutsideTheEditorsRulesAreWrittenOnlyWhenForced) {
  Start();
  // An entry is added first so that Schedule[0] exists for config set to address.
  ASSERT_EQ(Add("play", "a.ts", "2024-05-01 20:00", "2024-05-01 21:00").exitCode, 0);
  const struct {
    const char* assignment;
    const char* rule;
  } kCases[] = {
      {"Schedule[0].Action=9", "Enter 0 to play or 1 to record."},
      {"Schedule[0].StartMinute=1440", "Enter a minute of the day, 0 to 1439."},
      {"Schedule[0].EndMinute=65535", "Enter a minute of the day, 0 to 1439."},
      {"Schedule[0].StartDate=0", "Enter a date of the calendar in the years 1 to 9999."},
      {"Schedule[0].EndDate=132647199", "Enter a date of the calendar in the years 1 to 9999."},
      {"Schedule[0].Weekdays=200", "Enter weekday bits 0 (Sunday) to 6 (Monday), at least one."},
      {"Schedule[0].Weekdays=0", "Enter weekday bits 0 (Sunday) to 6 (Monday), at least one."},
  };
  NewRequests();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.assignment);
    // Each out-of-range value exits 2 with the exact rule and the note that nothing was written.
    // 1440 is one past 1439, and 200 sets bit 7 (128 + 64 + 8), outside bits 0 to 6.
    const CommandResult refused = Cli({"config", "set", c.assignment});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, std::string("velmora-cli: ") + c.assignment + ": " + c.rule +
                               " (out of range; give --force to write it all the same; nothing "
                               "was written)\n");
    for (const std::string& request : NewRequests()) {
      EXPECT_NE(request.substr(0, 2), "50");
    }
  }
  // With --force the value is written and the command exits 0. The rule comes back as a warning on
  // stderr instead.
  const CommandResult forced = Cli({"config", "set", "Schedule[0].Action=9", "--force", "--json"});
  ASSERT_EQ(forced.exitCode, 0) << forced.err;
  EXPECT_EQ(forced.err,
            "velmora-cli: warning: Schedule[0].Action=9: Enter 0 to play or 1 to "
            "record. (out of range; written as --force asks)\n");
  const auto action = nlohmann::json::parse(forced.out)["Schedule"][0]["Action"];
  EXPECT_EQ(action["value"], 9);
  EXPECT_EQ(action["text"], "9") << "an action the list has no word for stays its number";
  // A valid value of a schedule field is written as any other field.
  EXPECT_EQ(Cli({"config", "set", "Schedule[0].Weekdays=1"}).exitCode, 0);
}

// A file whose schedule holds an entry the editor could not have written.
TEST_F(CliScheduleTest, PutFileWithAScheduleOutsideTheEditorsRulesIsRefusedUnlessForced) {
  Start();
  // A factory config for model 142 gets one schedule entry and is encoded as the record config put
  // reads. Only one of its values breaks the editor's rules, and the refusal must name it as
  // Schedule[0].EndMinute.
  DeviceConfig config = FactoryConfig(142);
  config.ScheduleCount = 1;
  config.Schedule[0] = {0x07E80501, 0x07E80501, 1200, 1440, 0x7F, 0, "a.ts"};
  const std::vector<uint8_t> record = EncodeConfigRecord(config, 142);
  ASSERT_FALSE(record.empty());
  const std::string file = (folder.Path() / "odd.vpc").string();
  // The record is written in binary mode, so its bytes reach the file unchanged.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(record.data()),
             static_cast<std::streamsize>(record.size()));
  NewRequests();
  const CommandResult refused = Cli({"config", "put", file});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.err, "velmora-cli: " + file +
                             ": Schedule[0].EndMinute: Enter a minute of the day, 0 to 1439. (out "
                             "of range; give --force to write it all the same; nothing was "
                             "written)\n");
  for (const std::string& request : NewRequests()) {
    EXPECT_NE(request.substr(0, 2), "50");
  }
  // The same file goes through with --force.
  EXPECT_EQ(Cli({"config", "put", file, "--force"}).exitCode, 0);
}

TEST_F(CliScheduleTest, EleventhEntryIsRefused) {
  Start();
  // Ten adds alternate play and record with identical times. All must succeed, so duplicate times
  // are accepted.
  for (int k = 0; k < 10; ++k) {
    ASSERT_EQ(
        Add(k % 2 ? "record" : "play", "a.ts", "2024-05-01 08:00", "2024-05-01 09:00").exitCode, 0);
  }
  const CommandResult r = Add("record", "a.ts", "2024-05-01 08:00", "2024-05-01 09:00");
  EXPECT_EQ(r.exitCode, 2);
  // The eleventh add exits 2 with a reason naming the limit of 10.
  EXPECT_NE(r.err.find("already holds 10 entries"), std::string::npos) << r.err;
}

TEST_F(CliScheduleTest, DeletingRowsTwoAndFiveOfSevenKeepsTheOtherFive) {
  Start();
  // Seven rows, 01.ts to 07.ts, listed in hour order.
  for (const char* hour : {"01", "02", "03", "04", "05", "06", "07"}) {
    const std::string from = std::string("2024-05-01 ") + hour + ":00";
    const CommandResult added = Add("play", std::string(hour) + ".ts", from, "2024-05-01 23:00");
    ASSERT_EQ(added.exitCode, 0) << added.err;
  }
  // Both numbers refer to the rows as listed before the delete. Removing row 2 and then row 5 of
  // the shortened list would drop 06.ts, but the expected result shows that 02.ts and 05.ts go.
  const CommandResult r = Cli({"schedule", "delete", "2", "5", "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Field(r.out, "FileName"), (Texts{"01.ts", "03.ts", "04.ts", "06.ts", "07.ts"}));
  EXPECT_EQ(Listed("FileName"), (Texts{"01.ts", "03.ts", "04.ts", "06.ts", "07.ts"}));
  NewRequests();
  // Only five rows remain, so row 6 is refused with exit 2 and no write.
  const CommandResult beyond = Cli({"schedule", "delete", "6"});
  EXPECT_EQ(beyond.exitCode, 2);
  EXPECT_NE(beyond.err.find("no row 6"), std::string::npos) << beyond.err;
  for (const std::string& request : NewRequests()) {
    EXPECT_NE(request.substr(0, 2), "50");
  }
}

TEST_F(CliScheduleTest, ModelWithoutTheScheduleRefusesTheCommands) {
  // Model 121 has no schedule: both listing and adding exit 2.
  Start(121);
  EXPECT_EQ(Cli({"schedule", "list"}).exitCode, 2);
  EXPECT_EQ(Add("play", "a.ts", "2024-05-01 08:00", "2024-05-01 09:00").exitCode, 2);
}

TEST_F(CliScheduleTest, PlayWritesTheFileFirstRecordAndStopSendTheirAction) {
  Start();
  NewRequests();
  // Playing a named file must end with four lines: 70, a write starting 50 that holds the name's
  // bytes, 70 again, and 30 01.
  const CommandResult play = Cli({"play", "CONCERT.TS"});
  ASSERT_EQ(play.exitCode, 0) << play.err;
  Texts requests = NewRequests();
  ASSERT_GE(requests.size(), 4u);
  const Texts tail(requests.end() - 4, requests.end());
  EXPECT_EQ(tail[0], "70");
  EXPECT_EQ(tail[1].substr(0, 2), "50");
  EXPECT_NE(tail[1].find(" 43 4F 4E 43 45 52 54 2E 74 73 "), std::string::npos) << tail[1];
  EXPECT_EQ(tail[2], "70");
  EXPECT_EQ(tail[3], "30 01");
  const CommandResult status = Cli({"config", "get", "--json"});
  // The name is read back as CONCERT.ts, with the base as typed and the extension in lower case.
  EXPECT_EQ(nlohmann::json::parse(status.out)["PlayFileName"]["value"], "CONCERT.ts");

  // Without a file name, each command's last request is its own line (30 01, 30 02, 30 03) and no
  // write is sent.
  for (const auto& [command, line] :
       {std::pair{"play", "30 01"}, {"record", "30 02"}, {"stop", "30 03"}}) {
    SCOPED_TRACE(command);
    NewRequests();
    const CommandResult r = Cli({command});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    requests = NewRequests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back(), line);
    for (const std::string& request : requests) {
      EXPECT_NE(request.substr(0, 2), "50") << "no play file given, none written";
    }
  }
}

// The box's status is asked first; a file it does not list, or a name the write would turn
// into one it does not list, is refused with the list, and neither written nor played.
TEST_F(CliScheduleTest, PlayOfAFileTheBoxDoesNotListIsRefusedUnlessForced) {
  // Each case restarts the simulator with its own --files list. "concert" lacks the extension and
  // does not match concert.ts. "my.movie.ts" is listed, yet it is refused because the message says
  // it would be played as "my.ts". An empty --files gives the no-files wording.
  const struct {
    std::vector<std::string> box;
    const char* file;
    const char* message;
  } kRefused[] = {
      {{"--files", "news_1900.ts", "my.movie.ts", "concert.TS"},
       "movie.ts",
       "velmora-cli: the box does not list \"movie.ts\"; its files:\n"
       "  news_1900.ts\n  my.movie.ts\n  concert.TS\n"
       "give --force to play it anyway\n"},
      {{"--files", "news_1900.ts", "my.movie.ts", "concert.TS"},
       "my.movie.ts",
       "velmora-cli: \"my.movie.ts\" would be played as \"my.ts\", which the box does not list; "
       "its files:\n  news_1900.ts\n  my.movie.ts\n  concert.TS\n"
       "give --force to play it anyway\n"},
      {{"--files", "concert.ts"},
       "concert",
       "velmora-cli: the box does not list \"concert\"; its files:\n  concert.ts\n"
       "give --force to play it anyway\n"},
      {{"--files"},
       "concert.ts",
       "velmora-cli: the box does not list \"concert.ts\"; it lists no files\n"
       "give --force to play it anyway\n"},
  };
  for (const auto& c : kRefused) {
    SCOPED_TRACE(c.file);
    // Start resets seen, so LastNewRequest below looks at everything this box received since it
    // started.
    Start(142, c.box);
    const CommandResult r = Cli({"play", c.file});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, c.message);
    EXPECT_EQ(LastNewRequest(), "40") << "only the status was asked";

    // With --force the same name is written and played: a write third from last, and 30 01 at the
    // end.
    const CommandResult forced = Cli({"play", c.file, "--force"});
    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    const Texts sent = NewRequests();
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(sent[sent.size() - 3].substr(0, 2), "50");
    EXPECT_EQ(sent.back(), "30 01");
  }
}

TEST_F(CliScheduleTest, PlayWithoutTheBoxsFileListIsRefusedUnlessForced) {
  // Model 128 gives no file list, so play has nothing to match against and refuses unless forced.
  Start(128);
  NewRequests();
  const CommandResult r = Cli({"play", "CONCERT.TS"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err,
            "velmora-cli: the box gives no file list to find \"CONCERT.TS\" in\n"
            "give --force to play it anyway\n");
  EXPECT_EQ(LastNewRequest(), "40");
  EXPECT_EQ(Cli({"play", "CONCERT.TS", "--force"}).exitCode, 0);
  EXPECT_EQ(LastNewRequest(), "30 01");
}

TEST_F(CliScheduleTest, PlayOfAListedFileMatchesItWhateverTheCase) {
  // The listed names differ in case from the typed ones, and one holds a space. Each typed form
  // must still be played.
  Start(142, {"--files", "News_1900.TS", "my concert.ts"});
  for (const char* file : {"NEWS_1900.ts", "my concert.ts", "MY CONCERT.TS"}) {
    SCOPED_TRACE(file);
    NewRequests();
    const CommandResult r = Cli({"play", file});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(LastNewRequest(), "30 01");
  }
}

}  // namespace
