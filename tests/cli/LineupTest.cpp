// velmora-cli lineup against four simulated boxes whose records are made to clash in every way
// a headend's boxes can: one frequency, overlapping channels, a service id, an LCN, a TS id,
// and a box's own PID clash.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "CliPrograms.h"
#include "support/TempFolder.h"

namespace {

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Splits on '\n'. A trailing newline adds no empty last line, and a '\r' before it stays in the
// line, which the CSV checks rely on.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

class LineupTest : public testing::Test {
 protected:
  // Fixture box k is a simulator of kModels[k]; the indices passed to Port, Set and Lineup follow
  // this order.
  static constexpr int kModels[] = {134, 142, 121, 128};

  // One simulator per model is started before each test.
  void SetUp() override {
    for (const int model : kModels) {
      m_boxes.push_back(
          std::make_unique<BackgroundProcess>(Sim({"--model", std::to_string(model)})));
    }
  }
  std::string Port(size_t k) const { return m_boxes[k]->FirstLine(); }
  // Puts the port and "config set" in front of the assignments; a failed set stops the test.
  void Set(size_t k, std::vector<std::string> assignments) {
    assignments.insert(assignments.begin(), {"--port", Port(k), "config", "set"});
    const CommandResult r = Cli(assignments);
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
  // Box 0 stays as it left the factory: 474000 kHz, service 1, LCN 1, TS id 1, network 8442.
  void MakeClashes() {
    // Box 1 stays on box 0's frequency with two programs; setting B's PMT PID to 256 produces its
    // own "PID 256 used more than once" finding against A's PMT.
    Set(1, {"Programs[0].ServiceId=10", "Programs[0].Lcn=10", "Programs[1].ServiceId=11",
            "Programs[1].Lcn=11", "Programs[1].PmtPid=256", "TsId=2"});
    // Box 2 moves 4000 kHz up, close enough to overlap boxes 0 and 1 and off a channel centre; it
    // keeps service id 1, the same as box 0.
    Set(2, {"FrequencyKHz=478000", "Programs[0].Lcn=20", "TsId=3"});
    // Box 3 at 490000 kHz overlaps no other box but reuses box 1's LCN 11 and keeps TS id 1, the
    // same as box 0.
    Set(3, {"FrequencyKHz=490000", "Programs[0].ServiceId=30", "Programs[0].Lcn=11"});
  }
  // Builds "--all", then a --port for each chosen box in order, then "lineup" and args; by default
  // all four boxes are used.
  CommandResult Lineup(std::vector<std::string> args, std::vector<size_t> boxes = {0, 1, 2, 3}) {
    std::vector<std::string> line = {"--all"};
    for (const size_t k : boxes) {
      line.insert(line.end(), {"--port", Port(k)});
    }
    line.push_back("lineup");
    line.insert(line.end(), args.begin(), args.end());
    return Cli(line);
  }

  TempFolder m_folder;
  std::vector<std::unique_ptr<BackgroundProcess>> m_boxes;
};

TEST_F(LineupTest, OneRowABoxThenEveryClashWithExit1) {
  MakeClashes();
  // The output is the header, four rows, an empty line, and then the findings.
  const CommandResult r = Lineup({});
  EXPECT_EQ(r.exitCode, 1) << r.err << r.out;
  const std::vector<std::string> lines = LinesOf(r.out);
  ASSERT_GE(lines.size(), 6u) << r.out;
  EXPECT_TRUE(lines[0].starts_with("PORT")) << lines[0];
  const char* rows[] = {
      "134    PX-47  474000 kHz  E21 +0 kHz     24.13 Mb/s  6.7 Mb/s   A 1/1 HD Channel 1",
      "142    PX-21  474000 kHz  E21 +0 kHz     24.13 Mb/s  13.3 Mb/s  A 10/10 HD Channel 1  B "
      "11/11 HD Channel 2",
      "121    PX-91  478000 kHz  E22 -4000 kHz  24.13 Mb/s  6.7 Mb/s   A 1/20 HD Channel 1",
      "128    PX-32  490000 kHz  E23 +0 kHz     24.13 Mb/s  6.7 Mb/s   A 30/11 HD Channel 1",
  };
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(Port(k));
    EXPECT_TRUE(lines[k + 1].starts_with(Port(k) + " ")) << lines[k + 1];
    // After the port and its padding are stripped, the rest of the row is compared whole.
    std::string row = lines[k + 1].substr(Port(k).size());
    row.erase(0, row.find_first_not_of(' '));
    // Each column as wide as its widest cell ("MODEL", "E22 -4000 kHz"), and two spaces.
    EXPECT_EQ(row, rows[k]);
  }
  // The expected findings list every error before any warning, and the list is compared in order.
  const std::string network = " in original network 8442, network 8442: ";
  const std::vector<std::string> findings(lines.begin() + 6, lines.end());
  const std::vector<std::string> expected = {
      "error: " + Port(1) + ": PID 256 used more than once: A PMT, B PMT",
      "error: same frequency 474000 kHz (E21 +0 kHz): " + Port(0) + ", " + Port(1),
      "error: overlapping channels, 4000 kHz apart: " + Port(0) +
          " 474000 kHz (E21 +0 kHz) 8 MHz, " + Port(2) + " 478000 kHz (E22 -4000 kHz) 8 MHz",
      "error: overlapping channels, 4000 kHz apart: " + Port(1) +
          " 474000 kHz (E21 +0 kHz) 8 MHz, " + Port(2) + " 478000 kHz (E22 -4000 kHz) 8 MHz",
      "error: same service id 1" + network + Port(0) + " A, " + Port(2) + " A",
      "error: same LCN 11" + network + Port(1) + " B, " + Port(3) + " A",
      "warning: " + Port(2) + ": Not on a channel centre; nearest E21 474000 kHz",
      "warning: same TS id 1" + network + Port(0) + ", " + Port(3),
  };
  EXPECT_EQ(findings, expected) << r.out;
  EXPECT_EQ(lines[5], "");
}

TEST_F(LineupTest, WarningsAloneEndWith0) {
  MakeClashes();
  // Boxes 0 and 3 alone share only the TS id, which is a warning, so the exit code is 0.
  const CommandResult r = Lineup({}, {0, 3});
  EXPECT_EQ(r.exitCode, 0) << r.err << r.out;
  EXPECT_TRUE(r.out.ends_with("\nwarning: same TS id 1 in original network 8442, network 8442: " +
                              Port(0) + ", " + Port(3) + "\n"))
      << r.out;
}

TEST_F(LineupTest, CsvIsTheRowsAloneAndTheFindingsGoToStderr) {
  MakeClashes();
  const CommandResult r = Lineup({"--csv"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  const std::vector<std::string> lines = LinesOf(r.out);
  // The CSV is a header plus four rows. Each line keeps a '\r' because lines end in CRLF and
  // LinesOf splits only on '\n'.
  ASSERT_EQ(lines.size(), 5u) << r.out;
  EXPECT_EQ(lines[0],
            "port,model,name,frequency_khz,channel,capacity_mbps,load_mbps,a_service_id,a_lcn,"
            "a_name,b_service_id,b_lcn,b_name\r");
  EXPECT_EQ(lines[1], Port(0) + ",134,PX-47,474000,E21 +0 kHz,24.13,6.7,1,1,HD Channel 1,,,\r");
  EXPECT_EQ(lines[2], Port(1) +
                          ",142,PX-21,474000,E21 +0 kHz,24.13,13.3,10,10,HD Channel 1,11,11,HD "
                          "Channel 2\r");
  // In CSV mode the findings go to stderr, each with the "velmora-cli: " prefix.
  EXPECT_TRUE(Has(r.err, "velmora-cli: error: same frequency 474000 kHz")) << r.err;
  EXPECT_TRUE(Has(r.err, "velmora-cli: warning: same TS id 1")) << r.err;
}

// A device text holds no double quote and no line break; a comma is quoted.
TEST_F(LineupTest, CsvQuotesANameWithAComma) {
  Set(0, {"Programs[0].Name=News, live"});
  // Box 0 alone has no clash, so the exit code is 0.
  const CommandResult r = Lineup({"--csv"}, {0});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(Has(r.out, ",1,1,\"News, live\",,,\r\n")) << r.out;
}

TEST_F(LineupTest, JsonHoldsEachBoxsPlanAndTheFindings) {
  MakeClashes();
  // Boxes 1 and 3 share LCN 11, and box 1 has its own PID clash, giving exactly two findings.
  const CommandResult r = Lineup({"--json"}, {1, 3});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  const auto lineup = nlohmann::json::parse(r.out);
  ASSERT_EQ(lineup["boxes"].size(), 2u);
  EXPECT_EQ(lineup["boxes"][0]["port"], Port(1));
  EXPECT_EQ(lineup["boxes"][0]["name"], "PX-21");
  // 13303200 b/s is the same load the text row shows as 13.3 Mb/s.
  EXPECT_EQ(lineup["boxes"][0]["plan"]["loadBps"], 13303200);
  EXPECT_EQ(lineup["boxes"][0]["plan"]["programs"][1]["lcn"], 11);
  EXPECT_EQ(lineup["findings"][0],
            (nlohmann::json{{"level", "error"},
                            {"text", Port(1) + ": PID 256 used more than once: A PMT, B PMT"}}));
  EXPECT_EQ(lineup["findings"][1]["text"], "same LCN 11 in original network 8442, network 8442: " +
                                               Port(1) + " B, " + Port(3) + " A");
  EXPECT_EQ(lineup["findings"].size(), 2u);
}

TEST_F(LineupTest, APortWithoutABoxFailsTheLineupAndCsvWithJsonIsRefused) {
  const std::string gone = (m_folder.Path() / "no-such-port").string();
  // Under --all, a port without a box gets a "no box" row and makes the run exit 1, even though
  // there are no findings.
  CommandResult r = Cli({"--all", "--port", Port(0), "--port", gone, "lineup"});
  EXPECT_EQ(r.exitCode, 1) << r.err << r.out;
  EXPECT_TRUE(Has(r.out, "\n" + gone + "  no box")) << r.out;
  EXPECT_TRUE(Has(r.out, "\nno findings\n")) << r.out;

  // When no port has a box at all, the exit code is 3 and the message goes to stderr.
  r = Cli({"--all", "--port", gone, "lineup"});
  EXPECT_EQ(r.exitCode, 3) << r.err << r.out;
  EXPECT_TRUE(Has(r.err, "velmora-cli: " + gone + ": no box")) << r.err;

  // Asking for both --json and --csv is a usage error with exit code 2.
  r = Cli({"--port", Port(0), "lineup", "--json", "--csv"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "velmora-cli: lineup prints either --json or --csv, not both\n");
}

TEST_F(LineupTest, WithoutAllTheOneBoxFoundIsItsRow) {
  // Without --all, the single port gives four lines: the header, one row, an empty line and "no
  // findings".
  const CommandResult r = Cli({"--port", Port(1), "lineup"});
  EXPECT_EQ(r.exitCode, 0) << r.err << r.out;
  const std::vector<std::string> lines = LinesOf(r.out);
  ASSERT_EQ(lines.size(), 4u) << r.out;
  EXPECT_TRUE(lines[1].starts_with(Port(1) + "  142    PX-21  474000 kHz")) << lines[1];
  EXPECT_EQ(lines[3], "no findings");
}

}  // namespace
