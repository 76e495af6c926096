// velmora-cli config diff: files and the box, its exit codes and its refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "CliPrograms.h"
#include "record/ConfigRecord.h"
#include "record/FactoryConfig.h"
#include "support/TempFolder.h"
#include "support/Transcript.h"

namespace {

// The fixture's files live in one temporary folder owned by m_folder, so every path returned by
// Write exists for the whole test.
class ConfigDiffCommandTest : public testing::Test {
 protected:
  // Encodes the config in the record layout of the given model, writes the bytes under name in the
  // temporary folder and returns the full path, ready to pass as a command argument.
  std::string Write(const std::string& name, const DeviceConfig& config, uint8_t model) const {
    const std::vector<uint8_t> bytes = EncodeConfigRecord(config, model);
    return m_folder.WriteFile(name, std::string(bytes.begin(), bytes.end())).string();
  }
  // Starts from the model's factory record and changes only the first program's LCN, so two
  // results differ in that single field when their LCNs differ and are equal otherwise.
  DeviceConfig WithLcn(uint8_t model, int32_t lcn) const {
    DeviceConfig config = FactoryConfig(model);
    config.Programs[0].Lcn = lcn;
    return config;
  }

  TempFolder m_folder;
};

TEST_F(ConfigDiffCommandTest, FilesEqualDifferentAndAsJson) {
  // one and same hold identical content under different names; other differs only in
  // Programs[0].Lcn, the single field the diff must report.
  const std::string one = Write("one.itc", WithLcn(134, 1), 134);
  const std::string same = Write("same.itc", WithLcn(134, 1), 134);
  const std::string other = Write("other.itc", WithLcn(134, 77), 134);

  CommandResult r = Cli({"config", "diff", one, same});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "");

  // Any difference makes the exit code 1 instead of 0, and each differing field prints as "field:
  // A -> B", with the first argument taken as A.
  r = Cli({"config", "diff", one, other});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.out, "Programs[0].Lcn: 1 -> 77\n");
  EXPECT_EQ(r.err, "");

  // With --json, each difference is an object giving both the number and its display text for each
  // side; both sides are parsed before comparing, so spacing and key order do not matter.
  r = Cli({"config", "diff", one, other, "--json"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(nlohmann::json::parse(r.out), nlohmann::json::parse(R"([{"field": "Programs[0].Lcn",
      "a": {"value": 1, "text": "1"}, "b": {"value": 77, "text": "77"}}])"));

  // Adding --raw to --json drops the text form and leaves the bare values under a and b.
  r = Cli({"config", "diff", one, other, "--json", "--raw"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(nlohmann::json::parse(r.out),
            nlohmann::json::parse(R"([{"field": "Programs[0].Lcn", "a": 1, "b": 77}])"));
}

// Against the box, on either side: its record is read in its layout and nothing is written.
TEST_F(ConfigDiffCommandTest, TheBoxAsEitherSide) {
  // The simulator records each request in this transcript, which is read at the end to count
  // writes.
  const std::filesystem::path transcript = m_folder.Path() / "t.txt";
  BackgroundProcess box(Sim({"--model", "121", "--transcript", transcript.string()}));
  // The simulator prints its port as its first output line, and the CLI connects to that port.
  const std::string port = box.FirstLine();
  const std::string saved = (m_folder.Path() / "before.vqc").string();
  // The file is saved before the set, so it holds the original LCN while the box then holds 77.
  ASSERT_EQ(Cli({"--port", port, "config", "get", "-o", saved}).exitCode, 0);
  ASSERT_EQ(Cli({"--port", port, "config", "set", "Programs[0].Lcn=77"}).exitCode, 0);
  const std::string lcnBefore = "1";  // the simulated box's first program is LCN 1

  // The argument order sets the direction: with the file as A the line reads original -> 77, and
  // with the box as A it reads 77 -> original.
  CommandResult r = Cli({"--port", port, "config", "diff", saved, "box"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.out, "Programs[0].Lcn: " + lcnBefore + " -> 77\n");
  r = Cli({"--port", port, "config", "diff", "box", saved});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.out, "Programs[0].Lcn: 77 -> " + lcnBefore + "\n");
  // Both sides come from the same box, so there is no difference and the exit code is 0.
  r = Cli({"--port", port, "config", "diff", "box", "box"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "");

  const auto codes = TranscriptCodes(transcript);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), "50"), 1) << "only config set writes";
}

// A side that cannot be read, or is not whole in the layout, is refused with the load's
// texts and exit code 2; a missing box is 3. Nothing is printed on stdout for any of them.
TEST_F(ConfigDiffCommandTest, RefusalsAndTheirExitCodes) {
  // good uses model 134's layout and multiMode uses model 121's; cut (20 bytes) and tooLong (5000
  // bytes) are filler, not records; missing is never created.
  const std::string good = Write("good.itc", WithLcn(134, 1), 134);
  const std::string multiMode = Write("multi.vqc", WithLcn(121, 1), 121);
  const std::string cut = m_folder.WriteFile("cut.itc", std::string(20, 'c')).string();
  const std::string tooLong = m_folder.WriteFile("long.itc", std::string(5000, 'l')).string();
  const std::string missing = (m_folder.Path() / "missing.itc").string();
  // Each case holds a trace label, the arguments that follow "config diff", the expected exit code
  // and the text expected in stderr after the "velmora-cli: " prefix.
  const struct {
    const char* why;
    std::vector<std::string> args;
    int exitCode;
    std::string err;
  } kCases[] = {
      {"cut short", {good, cut}, 2, cut + ": Config. file unreadable"},
      {"A unreadable", {cut, good}, 2, cut + ": Config. file unreadable"},
      {"another layout", {good, multiMode}, 2, multiMode + ": Config. of another model"},
      {"another layout by --model",
       {good, good, "--model", "121"},
       2,
       good + ": Config. of another model"},
      {"too long", {good, tooLong}, 2, tooLong + ": Config. file too long"},
      {"cannot be opened", {good, missing}, 2, missing + ": Config. read error"},
      {"no box", {"--port", missing, "config", "diff", good, "box"}, 3, "no box found"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    std::vector<std::string> args = c.args;
    // The no-box case carries its own global --port ahead of the command, so "config diff" is put
    // in front only of the cases that do not start with --port.
    if (args.front() != "--port") {
      args.insert(args.begin(), {"config", "diff"});
    }
    const CommandResult r = Cli(args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    // Only containment is checked, so stderr may hold more text around the expected message.
    EXPECT_NE(r.err.find("velmora-cli: " + c.err), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
