/*
 * Runs velmora-cli against a velmora-boxsim process for each of models 121, 128, 134 and 142,
 * checking config get, set, status and clock set by what the CLI prints and what the box records.
 * The fixture starts one box per test with its own transcript. Cli prepends the binary and that
 * box's port, and Requests reads back every request the box received. Tests then assert which
 * codes were sent: "50" for a write, "70" for a read and "10" for identify. The unparameterised
 * tests start their own boxes for a cross-model put, an oversized record and a lost read-back, and
 * run file-only commands with no box.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "record/ConfigRecord.h"
#include "record/FactoryConfig.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"
#include "support/Transcript.h"

namespace {

// velmora-cli against a velmora-boxsim process of one model, with the box's transcript.
class CliConfigTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    box = std::make_unique<BackgroundProcess>(std::vector<std::string>{
        BinaryPath("velmora-boxsim"), "--model", std::to_string(GetParam()), "--fw", "7",
        "--transcript", Transcript().string()});
    ASSERT_FALSE(box->FirstLine().empty());
  }
  std::filesystem::path Transcript() const { return folder.Path() / "transcript.txt"; }
  // The arguments are taken by value, so inserting the binary and port does not change the
  // caller's vector.
  CommandResult Cli(std::vector<std::string> args) const {
    args.insert(args.begin(), {BinaryPath("velmora-cli"), "--port", box->FirstLine()});
    return RunCommand(args);
  }
  std::vector<std::string> Requests() const { return ReadTranscript(Transcript()); }
  // Matches by prefix, because a request line may continue with payload bytes after its code.
  static bool HasCode(const std::vector<std::string>& requests, const std::string& code) {
    for (const auto& r : requests) {
      if (r.rfind(code, 0) == 0) {
        return true;
      }
    }
    return false;
  }

  TempFolder folder;
  std::unique_ptr<BackgroundProcess> box;
};

TEST_P(CliConfigTest, GetPrintsEveryFieldAndSavesTheRawRecord) {
  const CommandResult text = Cli({"config", "get"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_NE(text.out.find("FrequencyKHz = "), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Programs[0].Lcn = "), std::string::npos) << text.out;

  const CommandResult json = Cli({"config", "get", "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const auto parsed = nlohmann::json::parse(json.out);
  EXPECT_TRUE(parsed["Programs"].is_array());
  // Model 142 carries two programs; every other model carries one.
  EXPECT_EQ(parsed["Programs"].size(), GetParam() == 142 ? 2u : 1u);

  const std::string base = (folder.Path() / "saved").string();
  const CommandResult saved = Cli({"config", "get", "-o", base});
  ASSERT_EQ(saved.exitCode, 0) << saved.err;
  // The extension follows the model: .vqc for 121 and .itc for the others. The printed path
  // includes it.
  const std::string expected = base + (GetParam() == 121 ? ".vqc" : ".itc");
  EXPECT_EQ(saved.out, expected + "\n");
  // decode reads the file without a box, so the model comes from --model. Its text must match
  // config get's output exactly.
  const CommandResult decoded = RunCommand({BinaryPath("velmora-cli"), "config", "decode", expected,
                                            "--model", std::to_string(GetParam())});
  ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
  EXPECT_EQ(decoded.out, text.out) << "the file holds what the box holds";
}

TEST_P(CliConfigTest, SetWritesAndTheBoxGivesTheNewValueBack) {
  const CommandResult r = Cli({"config", "set", "Programs[0].Lcn=77", "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(nlohmann::json::parse(r.out)["Programs"][0]["Lcn"]["value"], 77);
  // A reply later than its time-out makes the link ask again, so a loaded machine may repeat
  // a request: what counts is that the last write was read back, and nothing else followed.
  const auto requests = Requests();
  // Searching from the end finds the last write even if retries repeated earlier requests.
  const auto lastWrite = std::find_if(requests.rbegin(), requests.rend(),
                                      [](const std::string& r) { return r.rfind("50", 0) == 0; });
  ASSERT_NE(lastWrite, requests.rend());
  // The write must not be the final request; at least one request followed it.
  EXPECT_NE(lastWrite, requests.rbegin()) << "read back";
  // Every request after the last write is a read ("70"), so the value was read back and nothing
  // else was sent.
  EXPECT_TRUE(
      std::all_of(requests.rbegin(), lastWrite, [](const std::string& r) { return r == "70"; }));
  // A fresh get shows that the box holds 77.
  const CommandResult again = Cli({"config", "get", "--json"});
  EXPECT_EQ(nlohmann::json::parse(again.out)["Programs"][0]["Lcn"]["value"], 77);
}

TEST_P(CliConfigTest, RefusedChangesSendNothing) {
  const struct {
    const char* assignment;
    const char* reason;
  } kCases[] = {
      {"NoSuchField=1", "unknown field"},
      {"Programs[0].Lcn=70000", "Enter an integer between 0 and 65535."},
      {"FrequencyKHz=12ab", "valid value"},
      {"FrequencyKHz", "valid value"},
      // What the settings page would refuse, with the page's own text.
      {"FrequencyKHz=99999999", "Enter an integer between 47000 and 862000."},
      {"FrequencyKHz=46999", "Enter an integer between 47000 and 862000."},
      {"Constellation=7", "Enter an integer between 0 and 2."},
      {"Constellation=3", "Enter an integer between 0 and 2."},
      {"Programs[0].PmtPid=31", "Enter an integer between 32 and 8190."},
      {"Version=32", "Enter an integer between 0 and 31."},
      {"Reference=fourteen chars", "Enter no more than 13 characters."},
  };
  // Each refusal exits 2 with empty stdout and says nothing was written.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.assignment);
    const CommandResult r = Cli({"config", "set", c.assignment});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("nothing was written"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  // The track bar stops at 29 dB on model 121 and at 15 dB on the others.
  const int levelLimit = GetParam() == 121 ? 29 : 15;
  const CommandResult level =
      Cli({"config", "set", "LevelAttenuationDb=" + std::to_string(levelLimit + 1)});
  EXPECT_EQ(level.exitCode, 2);
  EXPECT_NE(level.err.find("Enter an integer between 0 and " + std::to_string(levelLimit) + "."),
            std::string::npos)
      << level.err;
  // Checked once after all cases: no refused assignment sent a write.
  EXPECT_FALSE(HasCode(Requests(), "50"));
}

// Only the field typed is judged: a box that already holds a value the page refuses (a
// version past 31, put there with --force) still takes a valid value of another field.
TEST_P(CliConfigTest, SetJudgesOnlyTheFieldTyped) {
  const int levelLimit = GetParam() == 121 ? 29 : 15;
  const auto model = static_cast<uint8_t>(GetParam());
  // Version 32 is one past the limit of 31 shown in the refused cases.
  DeviceConfig odd = FactoryConfig(model);
  odd.Version = 32;
  const std::vector<uint8_t> record = EncodeConfigRecord(odd, model);
  const std::string file = folder.WriteFile("odd", std::string(record.begin(), record.end()));
  ASSERT_EQ(Cli({"config", "put", file, "--force"}).exitCode, 0);

  const CommandResult r =
      Cli({"config", "set", "LevelAttenuationDb=" + std::to_string(levelLimit), "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Empty stderr shows that the stored version 32 draws no complaint when another field is set.
  EXPECT_EQ(r.err, "");
  const auto held = nlohmann::json::parse(r.out);
  EXPECT_EQ(held["LevelAttenuationDb"]["value"], levelLimit);
  EXPECT_EQ(held["LevelAttenuationDb"]["text"], std::to_string(levelLimit) + "dB");
  // The untouched Version still reads 32 after the write.
  EXPECT_EQ(held["Version"]["value"], 32);
}

TEST_P(CliConfigTest, SetTakesValuesAtThePagesLimits) {
  const int levelLimit = GetParam() == 121 ? 29 : 15;
  // Each value sits exactly on a limit. For example, PmtPid 32 is the lowest allowed, since 31 was
  // refused.
  const CommandResult r =
      Cli({"config", "set", "FrequencyKHz=862000", "Constellation=2", "Programs[0].PmtPid=32",
           "LevelAttenuationDb=" + std::to_string(levelLimit), "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto held = nlohmann::json::parse(r.out);
  EXPECT_EQ(held["FrequencyKHz"]["value"], 862000);
  EXPECT_EQ(held["Constellation"]["value"], 2);
  // Constellation 2 is shown as QAM64.
  EXPECT_EQ(held["Constellation"]["text"], "QAM64");
  EXPECT_EQ(held["Programs"][0]["PmtPid"]["value"], 32);
  EXPECT_EQ(held["LevelAttenuationDb"]["value"], levelLimit);
}

TEST_P(CliConfigTest, StatusPrintsTheBoxsInputAndClock) {
  const CommandResult r = Cli({"status", "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto json = nlohmann::json::parse(r.out);
  EXPECT_EQ(json["Programs"].size(), GetParam() == 142 ? 2u : 1u);
  EXPECT_EQ(json["Programs"][0]["InputLines"], 1080);
}

TEST_P(CliConfigTest, ClockSetSendsTheClockLayout) {
  const CommandResult r = Cli({"clock", "set", "2024-03-09 07:05:30"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The clock layout is the last request sent.
  EXPECT_EQ(Requests().back(), "D0 00 E8 07 03 09 07 05 1E");
  // Month 13 is refused with exit 2.
  EXPECT_EQ(Cli({"clock", "set", "2024-13-09 07:05:30"}).exitCode, 2);
  // --now takes the PC's time and is accepted.
  EXPECT_EQ(Cli({"clock", "set", "--now"}).exitCode, 0);
}

// Each TEST_P runs once per listed model.
INSTANTIATE_TEST_SUITE_P(Models, CliConfigTest, ::testing::Values(121, 128, 134, 142));

TEST(CliConfigPutTest, AFileOfTheSameModelIsWrittenOneOfAnotherModelIsRefused) {
  TempFolder folder;
  const std::string transcript = (folder.Path() / "t.txt").string();
  // Only box142 records a transcript, because only its requests are checked.
  BackgroundProcess box128({BinaryPath("velmora-boxsim"), "--model", "128"});
  BackgroundProcess box142(
      {BinaryPath("velmora-boxsim"), "--model", "142", "--transcript", transcript});
  const std::string file128 = (folder.Path() / "unit128.itc").string();
  const std::string file142 = (folder.Path() / "unit142.itc").string();
  ASSERT_EQ(RunCommand({BinaryPath("velmora-cli"), "--port", box128.FirstLine(), "config", "get",
                        "-o", file128})
                .exitCode,
            0);
  ASSERT_EQ(RunCommand({BinaryPath("velmora-cli"), "--port", box142.FirstLine(), "config", "get",
                        "-o", file142})
                .exitCode,
            0);
  const CommandResult refused = RunCommand(
      {BinaryPath("velmora-cli"), "--port", box142.FirstLine(), "config", "put", file128});
  // The model 128 file is refused with a nonzero exit and the nothing-written message.
  EXPECT_NE(refused.exitCode, 0);
  EXPECT_NE(refused.err.find("nothing was written"), std::string::npos) << refused.err;
  // Every request code is checked, so a write sent at any point fails the test.
  for (const std::string& code : TranscriptCodes(transcript)) {
    EXPECT_NE(code, "50") << "a refused file must not reach the box";
  }
  // The file saved from the same model is written.
  const CommandResult accepted = RunCommand(
      {BinaryPath("velmora-cli"), "--port", box142.FirstLine(), "config", "put", file142});
  EXPECT_EQ(accepted.exitCode, 0) << accepted.err;
}

// Ten schedule entries with 24-letter file names make a record of 506 bytes: the box takes
// it, but no configuration file may hold it.
TEST(CliConfigGetTest, RecordOverFiveHundredBytesIsNotSaved) {
  TempFolder folder;
  BackgroundProcess box({BinaryPath("velmora-boxsim"), "--model", "134"});
  std::vector<std::string> set = {
      BinaryPath("velmora-cli"), "--port", box.FirstLine(), "config", "set", "ScheduleCount=10"};
  for (int i = 0; i < 10; ++i) {
    set.push_back("Schedule[" + std::to_string(i) + "].FileName=" + std::string(24, 'x'));
  }
  // The box takes the 506-byte record.
  ASSERT_EQ(RunCommand(set).exitCode, 0);

  const std::string base = (folder.Path() / "big").string();
  const CommandResult r = RunCommand(
      {BinaryPath("velmora-cli"), "--port", box.FirstLine(), "config", "get", "-o", base});
  // The exit is 1, not the 2 used for oversized input files, because the oversize comes from the
  // box's record.
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("holds 506 bytes, more than the 500"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("nothing was written"), std::string::npos) << r.err;
  // No file is left at the base path with the .itc extension.
  EXPECT_FALSE(std::filesystem::exists(base + ".itc"));
  EXPECT_EQ(r.out, "");
}

// Identify, read, write: the box stops answering before the read-back.
TEST(CliConfigSetTest, LostReadBackSaysTheWriteWentThrough) {
  TempFolder folder;
  const std::string transcript = (folder.Path() / "t.txt").string();
  // The box answers only the first three requests: identify, read and write.
  BackgroundProcess box({BinaryPath("velmora-boxsim"), "--model", "134", "--silent-after", "3",
                         "--transcript", transcript});
  const CommandResult r = RunCommand({BinaryPath("velmora-cli"), "--port", box.FirstLine(),
                                      "config", "set", "Programs[0].Lcn=77"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("the box accepted the new configuration, but reading it back failed"),
            std::string::npos)
      << r.err;
  // The read-back is sent twice without an answer, giving five codes. The write is third, so the
  // message can say it went through.
  EXPECT_EQ(TranscriptCodes(ReadTranscriptOnceItHolds(transcript, 5)),
            (std::vector<std::string>{"10", "70", "50", "70", "70"}));
}

TEST(CliConfigFileTest, OversizedFilesAreRefusedWithExitCode2) {
  TempFolder folder;
  // 501 bytes is one over the 500-byte limit.
  const auto big = folder.WriteFile("big.itc", std::string(501, '\x01'));
  const CommandResult r =
      RunCommand({BinaryPath("velmora-cli"), "config", "decode", big.string(), "--model", "134"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("at most 500"), std::string::npos) << r.err;
}

TEST(CliFirmwareListTest, ShowsFamilyReleaseAndDigestCheck) {
  TempFolder folder;
  // The MD5 of the empty file is D41D8CD98F00B204E9800998ECF8427E.
  folder.WriteFile("PX-47_12_d41d8cd98f00b204e9800998ecf8427e.bin", "");
  // The digest in this file's name does not match its content, "x".
  folder.WriteFile("FWKIT-A_03_00000000000000000000000000000000.bin", "x");
  const CommandResult r =
      RunCommand({BinaryPath("velmora-cli"), "firmware", "list", folder.Path().string()});
  EXPECT_EQ(r.exitCode, 0);
  // The release "03" in the name is printed as 3.
  EXPECT_NE(r.out.find("family FWKIT-A  release 3  digest MISMATCH"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("family PX-47  release 12  digest ok"), std::string::npos) << r.out;
}

}  // namespace
