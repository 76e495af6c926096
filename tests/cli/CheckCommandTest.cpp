// velmora-cli check, and the signal plan's errors at config set and config put, against real
// simulated boxes and files.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "CliPrograms.h"
#include "record/ConfigRecord.h"
#include "record/FactoryConfig.h"
#include "support/TempFolder.h"
#include "support/Transcript.h"

namespace {

// Counts the configuration writes the box received, each being a transcript line with code "50".
// The transcript collects requests from every command run against the same box in a test, so the
// count is cumulative.
size_t Writes(const std::filesystem::path& transcript) {
  const auto codes = TranscriptCodes(transcript);
  return static_cast<size_t>(std::count(codes.begin(), codes.end(), "50"));
}

// Each test gets its own temporary folder. The simulated box starts only when StartBox is called,
// so m_box stays null and Port must not be called in tests that only check files.
class CheckCommandTest : public testing::Test {
 protected:
  // Encodes the configuration as a record of the given model, writes its bytes into the temporary
  // folder and returns the path for use as a CLI argument. A file written for one model and read
  // as another is refused in the RefusedInputEndsWith2 cases.
  std::string File(const std::string& name, const DeviceConfig& config, uint8_t model) {
    const std::vector<uint8_t> bytes = EncodeConfigRecord(config, model);
    return m_folder.WriteFile(name, std::string(bytes.begin(), bytes.end())).string();
  }
  // The box records every request it receives in Transcript(), which Writes reads after each
  // command.
  void StartBox(uint8_t model) {
    m_box = std::make_unique<BackgroundProcess>(
        Sim({"--model", std::to_string(model), "--transcript", Transcript().string()}));
  }
  std::filesystem::path Transcript() const { return m_folder.Path() / "t.txt"; }
  // The simulator's first output line is the port the CLI connects to.
  std::string Port() const { return m_box->FirstLine(); }

  TempFolder m_folder;
  std::unique_ptr<BackgroundProcess> m_box;
};

// The two factory programs at 6.7 Mb/s each make the 13.3 Mb/s load. 13.3 / 24.13 is 0.551,
// printed as 55 %, and with no findings the exit is 0.
TEST_F(CheckCommandTest, ACleanFileIsDescribedAndEndsWith0) {
  const CommandResult r = Cli({"check", File("clean.itc", FactoryConfig(142), 142)});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out,
            "model      142\n"
            "output     DVB-T 8 MHz QAM64 2/3 1/32\n"
            "frequency  474000 kHz (E21 +0 kHz)\n"
            "capacity   24.13 Mb/s\n"
            "load       13.3 Mb/s (55 %)\n"
            "program A  service 1  LCN 1  6.7 Mb/s  HD Channel 1\n"
            "program B  service 2  LCN 2  6.7 Mb/s  HD Channel 2\n"
            "no findings\n");
  EXPECT_EQ(r.err, "");
}

// The first file has two errors and one warning, so the exit is 1. Errors are listed before
// warnings.
TEST_F(CheckCommandTest, ErrorsEndWith1AndWarningsAloneWith0) {
  DeviceConfig config = FactoryConfig(142);
  config.Programs[1].PmtPid = 256;
  config.Programs[1].Lcn = 1;
  // 476000 kHz lies 2000 kHz above the E21 centre of 474000. This shows as the offset and as a
  // warning, not an error.
  config.FrequencyKHz = 476000;
  CommandResult r = Cli({"check", File("clash.itc", config, 142)});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_NE(r.out.find("frequency  476000 kHz (E21 +2000 kHz)\n"
                       "capacity   24.13 Mb/s\n"),
            std::string::npos)
      << r.out;
  EXPECT_TRUE(
      r.out.ends_with("error: PID 256 used more than once: A PMT, B PMT\n"
                      "error: Programs A and B have the same LCN 1\n"
                      "warning: Not on a channel centre; nearest E21 474000 kHz\n"))
      << r.out;

  config = FactoryConfig(134);
  config.Programs[0].VideoKbps = 15000;
  config.CodeRate = 0;  // 64QAM 1/2 1/32: 18.10 Mb/s, 16.1 of it taken
  r = Cli({"check", File("full.itc", config, 134)});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // 16.1 of 18.10 Mb/s is 0.889, printed as 89 %. That is below the 90 % line, so there is no
  // warning and the exit is 0.
  EXPECT_NE(r.out.find("load       16.1 Mb/s (89 %)\n"), std::string::npos) << r.out;
  config.Constellation = 1;
  config.CodeRate = 2;
  config.GuardInterval = 1;  // 16QAM 3/4 1/16: 17.56 Mb/s
  r = Cli({"check", File("full.itc", config, 134)});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // The same 16.1 Mb/s on 17.56 Mb/s is 0.917, or 92 %, which crosses 90 %. The only finding is a
  // warning, so the exit stays 0.
  EXPECT_TRUE(
      r.out.ends_with("capacity   17.56 Mb/s\n"
                      "load       16.1 Mb/s (92 %)\n"
                      "program A  service 1  LCN 1  16.1 Mb/s  HD Channel 1\n"
                      "warning: Programs use over 90 % of the channel\n"))
      << r.out;
}

// Mode 0 is IP output with no radio channel. Capacity and channel are JSON null rather than zero,
// and loadBps is the single program's rate.
TEST_F(CheckCommandTest, JsonHoldsTheNumbersAndTheFindings) {
  DeviceConfig config = FactoryConfig(121);
  config.Mode = 0;
  const CommandResult r = Cli({"check", File("ip.vqc", config, 121), "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto plan = nlohmann::json::parse(r.out);
  EXPECT_EQ(plan["model"], 121);
  EXPECT_EQ(plan["output"], "IP");
  EXPECT_TRUE(plan["capacityBps"].is_null());
  EXPECT_TRUE(plan["channel"].is_null());
  EXPECT_EQ(plan["loadBps"], 6651600);
  EXPECT_EQ(plan["programs"][0]["name"], "HD Channel 1");
  EXPECT_EQ(plan["findings"], nlohmann::json::array());

  config.Mode = 1;
  // Audio PID 16 falls in the reserved range 0 to 31. That error makes the exit 1, while the JSON
  // still carries the whole plan.
  config.Programs[0].AudioPid = 16;
  const CommandResult t = Cli({"check", File("t.vqc", config, 121), "--json"});
  ASSERT_EQ(t.exitCode, 1) << t.err;
  const auto terrestrial = nlohmann::json::parse(t.out);
  EXPECT_EQ(terrestrial["capacityBps"], 24128342);
  EXPECT_EQ(terrestrial["channel"],
            (nlohmann::json{{"name", "E21"}, {"centreKHz", 474000}, {"offsetKHz", 0}}));
  EXPECT_EQ(terrestrial["findings"],
            (nlohmann::json::array({{{"level", "error"},
                                     {"text", "PID 16 is reserved for tables (0-31): A AUDIO"}}})));
}

TEST_F(CheckCommandTest, RefusedInputEndsWith2) {
  const std::string clean = File("clean.itc", FactoryConfig(134), 134);
  struct Case {
    std::vector<std::string> args;
    std::string said;
  };
  // Each case names its path, since the temporary folder differs per run. The clean model 134 file
  // is refused when read with --model 121.
  const Case cases[] = {
      {{"check", m_folder.WriteFile("junk.itc", "not a record").string()},
       "velmora-cli: " + (m_folder.Path() / "junk.itc").string() + ": Config. file unreadable\n"},
      {{"check", clean, "--model", "121"},
       "velmora-cli: " + clean + ": Config. file unreadable as a record of model 121\n"},
      {{"check", m_folder.Path().string()},
       "velmora-cli: cannot read " + m_folder.Path().string() +
           ": not a regular file (a folder, FIFO or device)\n"},
      {{"check", (m_folder.Path() / "none.itc").string()},
       "velmora-cli: cannot read " + (m_folder.Path() / "none.itc").string() + "\n"},
      {{"check", m_folder.WriteFile("long.itc", std::string(501, 'x')).string()},
       "velmora-cli: " + (m_folder.Path() / "long.itc").string() +
           " holds more than 500 bytes; a configuration file holds at most 500\n"},
      {{"check", "box", "--model", "134"},
       "velmora-cli: --model is for a file; a box names its own model\n"},
      {{"--all", "check", clean},
       "velmora-cli: --all runs a command on every box; 'check FILE' does not ask the boxes\n"},
  };
  // SCOPED_TRACE labels each failure with the expected message. Every case must exit 2, print one
  // line on stderr and nothing on stdout.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    const CommandResult r = Cli(c.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, c.said);
    EXPECT_EQ(r.out, "");
  }
}

// With no file argument, check reads the box. After Programs[0].VideoPid is set to 256, the PID
// the factory plan gives program A's PMT, the same check names both uses and exits 1.
TEST_F(CheckCommandTest, TheBoxIsCheckedByDefault) {
  StartBox(134);
  CommandResult r = Cli({"--port", Port(), "check"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("model      134\n")) << r.out;
  // The set exits 0 despite the clash, because without --strict plan errors do not stop the write.
  r = Cli({"--port", Port(), "config", "set", "Programs[0].VideoPid=256"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  r = Cli({"--port", Port(), "check", "box"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_TRUE(r.out.ends_with("error: PID 256 used more than once: A PMT, A VIDEO\n")) << r.out;
}

// The box is the user's: the plan's errors are said and the values written; --strict refuses
// them with nothing written.
TEST_F(CheckCommandTest, ConfigSetSaysThePlansErrorsAndStrictRefusesThem) {
  StartBox(142);
  const std::vector<std::string> overload = {"Programs[0].VideoKbps=15000",
                                             "Programs[1].VideoKbps=9000"};
  std::vector<std::string> args = {"--port", Port(), "config", "set"};
  args.insert(args.end(), overload.begin(), overload.end());
  args.push_back("--strict");
  CommandResult r = Cli(args);
  // With --strict the plan error stops the command before any write, so the transcript holds no
  // "50".
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err,
            "velmora-cli: error: Overload: programs exceed the channel\n"
            "velmora-cli: the signal plan has errors and --strict refuses them; nothing was "
            "written\n");
  EXPECT_EQ(Writes(Transcript()), 0u);
  // --strict holds for each box of --all too.
  args.insert(args.begin(), "--all");
  // Under --all the refusal is reported per box on stdout as a failed line, and still nothing is
  // written.
  r = Cli(args);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.out.find("failed: the signal plan has errors and --strict refuses them"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(Writes(Transcript()), 0u);
  args.erase(args.begin());

  // Dropping --strict lets the same overload be written. The error is then said as a warning and
  // the exit is 0.
  args.pop_back();
  r = Cli(args);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "velmora-cli: warning: Overload: programs exceed the channel\n");
  EXPECT_NE(r.out.find("Programs[1].VideoKbps = 9000"), std::string::npos) << r.out;
  // This is the first write of the test.
  EXPECT_EQ(Writes(Transcript()), 1u);

  // A plan that is only full passes --strict without a word.
  r = Cli({"--port", Port(), "config", "set", "Programs[1].VideoKbps=6000", "--strict"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The count is cumulative: one write from the overloaded set and one from this set.
  EXPECT_EQ(Writes(Transcript()), 2u);
}

// The plan is judged on what the write sends: program A's rate of 20000 goes as 6000.
TEST_F(CheckCommandTest, ConfigPutJudgesTheCorrectedFile) {
  StartBox(142);
  DeviceConfig config = FactoryConfig(142);
  config.Programs[0].VideoKbps = 20000;
  const std::string corrected = File("corrected.itc", config, 142);
  CommandResult r = Cli({"--port", Port(), "config", "put", corrected, "--force", "--strict"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // The corrected record passes --strict and is written once.
  EXPECT_EQ(Writes(Transcript()), 1u);

  config = FactoryConfig(142);
  config.Programs[1].ServiceId = 1;
  const std::string clash = File("clash.itc", config, 142);
  // A duplicate service id is a plan error. With --strict the put is refused and the write count
  // stays at 1.
  r = Cli({"--port", Port(), "config", "put", clash, "--strict"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err,
            "velmora-cli: error: Programs A and B have the same service id 1\n"
            "velmora-cli: the signal plan has errors and --strict refuses them; nothing was "
            "written\n");
  EXPECT_EQ(Writes(Transcript()), 1u);
  // Without --strict the same file is written, the error is said as a warning, and the count
  // reaches 2.
  r = Cli({"--port", Port(), "config", "put", clash});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "velmora-cli: warning: Programs A and B have the same service id 1\n");
  EXPECT_EQ(Writes(Transcript()), 2u);
}

}  // namespace
