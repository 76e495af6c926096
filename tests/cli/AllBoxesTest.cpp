// velmora-cli --all against four simulated boxes of two models served at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "CliPrograms.h"
#include "record/ConfigRecord.h"
#include "record/FactoryConfig.h"
#include "support/ImageFile.h"
#include "support/TempFolder.h"
#include "support/Transcript.h"

namespace {

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The report's line for a port: it starts with the port's path.
std::string LineOf(const std::string& report, const std::string& port) {
  std::istringstream in(report);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(port + " ")) {
      return line;
    }
  }
  return "(no line for " + port + ")";
}

// What the report printed below a port's line, indented, up to the next box's line.
std::string BlockOf(const std::string& report, const std::string& port) {
  std::istringstream in(report);
  std::string block;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("    ")) {
      inside = line.starts_with(port + " ");
    } else if (inside) {
      block += line + "\n";
    }
  }
  return block;
}

size_t Count(const std::vector<std::string>& codes, const std::string& code) {
  return static_cast<size_t>(std::count(codes.begin(), codes.end(), code));
}

// Two boxes of model 121 (PX-91) and two of model 134 (PX-47), each with its transcript.
class AllBoxesTest : public testing::Test {
 protected:
  static constexpr int kModels[] = {121, 134, 121, 134};
  static constexpr const char* kNames[] = {"PX-91", "PX-47", "PX-91", "PX-47"};

  // extra[k] goes to box k's command line.
  void StartBoxes(const std::vector<std::vector<std::string>>& extra = {}) {
    for (size_t k = 0; k < 4; ++k) {
      std::vector<std::string> args = {
          "--model",      std::to_string(kModels[k]), "--fw", "12", "--restart-ms", "300",
          "--transcript", TranscriptOf(k).string()};
      if (k < extra.size()) {
        args.insert(args.end(), extra[k].begin(), extra[k].end());
      }
      m_boxes.push_back(std::make_unique<BackgroundProcess>(Sim(args)));
    }
  }
  std::string Port(size_t k) const { return m_boxes[k]->FirstLine(); }
  std::filesystem::path TranscriptOf(size_t k) const {
    return m_folder.Path() / ("t" + std::to_string(k) + ".txt");
  }
  // velmora-cli --all with every box's --port, then args.
  CommandResult All(const std::vector<std::string>& args) const {
    std::vector<std::string> line = {"--all"};
    for (size_t k = 0; k < m_boxes.size(); ++k) {
      line.insert(line.end(), {"--port", Port(k)});
    }
    line.insert(line.end(), args.begin(), args.end());
    return Cli(line);
  }
  std::string Folder() const { return m_folder.Path().string(); }

  TempFolder m_folder;
  std::vector<std::unique_ptr<BackgroundProcess>> m_boxes;
};

TEST_F(AllBoxesTest, IdentifyReportsEveryBoxWithItsModelAndFirmware) {
  StartBoxes();
  const CommandResult r = All({"identify"});
  ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(Port(k));
    const std::string line = LineOf(r.out, Port(k));
    EXPECT_TRUE(Has(line, std::string("  ") + kNames[k] + "  ")) << line;
    EXPECT_TRUE(Has(line, "firmware 12  ok")) << line;
    EXPECT_TRUE(Has(r.out, "model    " + std::to_string(kModels[k]) + " " + kNames[k])) << r.out;
  }
  EXPECT_TRUE(Has(r.out, "\n4 boxes: 4 ok, 0 failed\n")) << r.out;
}

TEST_F(AllBoxesTest, JsonIsOneObjectPerBoxWithTheCommandsOwnOutput) {
  StartBoxes();
  const CommandResult r = All({"--json", "status"});
  ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  const auto list = nlohmann::json::parse(r.out);
  ASSERT_EQ(list.size(), 4u);
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(Port(k));
    EXPECT_EQ(list[k]["port"], Port(k));
    EXPECT_EQ(list[k]["model"], kModels[k]);
    EXPECT_EQ(list[k]["name"], kNames[k]);
    EXPECT_EQ(list[k]["firmware"], 12);
    EXPECT_EQ(list[k]["outcome"], "ok");
    EXPECT_EQ(list[k]["exitCode"], 0);
    EXPECT_TRUE(list[k]["output"].contains("Clock")) << list[k].dump();
  }
}

// Every box's part of the report speaks the page's words, and --raw the record's numbers.
TEST_F(AllBoxesTest, ReportsOfConfigGetAndStatusSpeakThePagesWordsUnlessRaw) {
  StartBoxes();
  const CommandResult set = All({"clock", "set", "2026-12-18 07:30:00"});
  ASSERT_EQ(set.exitCode, 0) << set.err << set.out;
  const CommandResult status = All({"status"});
  ASSERT_EQ(status.exitCode, 0) << status.err << status.out;
  const CommandResult rawStatus = All({"--raw", "status"});
  ASSERT_EQ(rawStatus.exitCode, 0) << rawStatus.err << rawStatus.out;
  const CommandResult words = All({"config", "get"});
  ASSERT_EQ(words.exitCode, 0) << words.err << words.out;
  const CommandResult raw = All({"--raw", "config", "get"});
  ASSERT_EQ(raw.exitCode, 0) << raw.err << raw.out;
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(Port(k));
    EXPECT_EQ(BlockOf(set.out, Port(k)), "    clock set: the box's clock is 2026/12/18 07:30:00\n");
    // The box's clock runs on from the moment it was set.
    EXPECT_TRUE(Has(BlockOf(status.out, Port(k)), "\n    clock      2026/12/18 07:3"))
        << status.out;
    EXPECT_TRUE(Has(BlockOf(rawStatus.out, Port(k)), "\n    clock      2026-12-18 07:3"))
        << rawStatus.out;
    const std::string block = BlockOf(words.out, Port(k));
    for (const char* line : {"    Bandwidth = 8 Mhz\n", "    Constellation = QAM64\n",
                             "    Programs[0].AudioBitRate = 192 Kb/s\n"}) {
      EXPECT_TRUE(Has(block, line)) << line << words.out;
    }
    const std::string rawBlock = BlockOf(raw.out, Port(k));
    for (const char* line :
         {"    Bandwidth = 2\n", "    Constellation = 2\n", "    Programs[0].AudioBitRate = 1\n"}) {
      EXPECT_TRUE(Has(rawBlock, line)) << line << raw.out;
    }
  }
}

// A PX-91 file goes to both PX-91 boxes; the PX-47 boxes refuse it and are sent no write.
TEST_F(AllBoxesTest, ConfigPutWritesTheFilesModelAndRefusesTheOthersWithNothingSent) {
  StartBoxes();
  DeviceConfig config = FactoryConfig(121);
  config.Programs[0].Lcn = 77;
  const std::vector<uint8_t> bytes = EncodeConfigRecord(config, 121);
  const auto file = m_folder.WriteFile("rack.vqc", std::string(bytes.begin(), bytes.end()));

  const CommandResult r = All({"config", "put", file.string()});
  EXPECT_EQ(r.exitCode, 1) << r.err << r.out;
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(Port(k));
    const std::string line = LineOf(r.out, Port(k));
    const auto codes = TranscriptCodes(TranscriptOf(k));
    if (kModels[k] == 121) {
      EXPECT_TRUE(Has(line, "PX-91  firmware 12  ok")) << line;
      EXPECT_EQ(Count(codes, "50"), 1u);
    } else {
      EXPECT_TRUE(Has(line, "PX-47  firmware 12  failed: " + file.string() +
                                " is not a configuration of the connected model 134 (.itc "
                                "layout); nothing was written"))
          << line;
      EXPECT_EQ(Count(codes, "50"), 0u);
    }
  }
  EXPECT_TRUE(Has(r.out, "\n4 boxes: 2 ok, 2 failed\n")) << r.out;
}

// The box that stops answering in the middle of its image fails alone; the other three
// are upgraded and come back on the new release.
TEST_F(AllBoxesTest, OneBoxSilentMidUpgradeFailsAloneWhileTheOthersFinish) {
  const std::string image(20000, 'i');
  WriteImageFile(m_folder.Path() / "firmware", "PX-91", "13", image);
  WriteImageFile(m_folder.Path() / "firmware", "PX-47", "13", image);
  StartBoxes({{}, {"--silent-after", "12"}});

  const CommandResult r = All({"--folder", Folder(), "upgrade"});
  EXPECT_EQ(r.exitCode, 1) << r.err << r.out;
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(Port(k));
    const std::string line = LineOf(r.out, Port(k));
    if (k == 1) {
      EXPECT_TRUE(Has(line, "PX-47  firmware 12  failed: ")) << line;
    } else {
      EXPECT_TRUE(Has(line, std::string(kNames[k]) + "  firmware 13  ok")) << line;
    }
  }
  EXPECT_TRUE(Has(r.out, "\n4 boxes: 3 ok, 1 failed\n")) << r.out;
  // Each box's backup has a name of its own, though two of a model began in the same second.
  const auto backups =
      std::distance(std::filesystem::directory_iterator(m_folder.Path() / "config" / "backup"),
                    std::filesystem::directory_iterator());
  EXPECT_EQ(backups, 4);
}

// --force is each box's own: every box gets the image again, not only the first to ask. The
// last box is on a slow line, so it comes to its image after the others have written theirs;
// at 4800 baud its configuration (116 bytes and the frame) takes half the link's 500 ms
// time-out, where 2400 baud took all of it and a busy machine ran past it.
TEST_F(AllBoxesTest, ForcedUpgradeWritesEveryBox) {
  const std::string image(300, 'f');
  WriteImageFile(m_folder.Path() / "firmware", "PX-91", "12", image);
  WriteImageFile(m_folder.Path() / "firmware", "PX-47", "12", image);
  // A reload brings each box back on the release it had, the one written.
  const std::vector<std::string> sameRelease = {"--next-fw", "12"};
  StartBoxes({sameRelease, sameRelease, sameRelease, {"--next-fw", "12", "--baud", "4800"}});
  const CommandResult r = All({"--folder", Folder(), "upgrade", "--force"});
  EXPECT_EQ(r.exitCode, 0) << r.err << r.out;
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(Port(k));
    EXPECT_TRUE(LineOf(r.out, Port(k)).ends_with("  ok")) << r.out;
    EXPECT_EQ(Count(TranscriptCodes(TranscriptOf(k)), "20"), 1u) << "no restart after a write";
  }
}

TEST_F(AllBoxesTest, ConfigGetAndLogsSaveGiveEveryBoxFilesOfItsOwn) {
  StartBoxes();
  const auto folder = m_folder.Path() / "rack";
  CommandResult r = All({"config", "get", "-o", folder.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(Port(k));
    // /dev/pts/7 -> pts_7_PX-91.vqc
    const std::string tag = "pts_" + Port(k).substr(Port(k).rfind('/') + 1);
    const auto file = folder / (tag + "_" + kNames[k] + (kModels[k] == 121 ? ".vqc" : ".itc"));
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << r.out;
    EXPECT_TRUE(Has(r.out, file.string())) << r.out;
  }

  r = All({"logs", "save", folder.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  for (size_t k = 0; k < 4; ++k) {
    const std::string tag = "pts_" + Port(k).substr(Port(k).rfind('/') + 1);
    const auto boxFolder = folder / (tag + "_" + kNames[k]);
    ASSERT_TRUE(std::filesystem::is_directory(boxFolder)) << r.out;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(boxFolder),
                            std::filesystem::directory_iterator()),
              1);
  }
}

TEST(AllBoxesExitTest, NoBoxAPortWithoutABoxAndCommandsThatAskNoBox) {
  TempFolder folder;
  const std::string missing = (folder.Path() / "ttyGONE").string();
  BackgroundProcess box(Sim({"--model", "134"}));
  const struct {
    const char* why;
    std::vector<std::string> args;
    int exitCode;
    std::string out;
    std::string err;
  } kCases[] = {
      {"the only port has no box",
       {"--all", "--port", missing, "identify"},
       3,
       missing + "  no box: no box found; " + missing + ": no such device\n",
       ""},
      {"a port given holds no box",
       {"--all", "--port", box.FirstLine(), "--port", missing, "identify"},
       1,
       "1 box: 1 ok, 0 failed; 1 port without a box\n",
       ""},
      {"ports asks no box",
       {"--all", "ports"},
       2,
       "",
       "velmora-cli: --all runs a command on every box; 'ports' does not ask the boxes\n"},
      {"a refused command line is one fault",
       {"--all", "--port", box.FirstLine(), "--port", missing, "config", "put",
        (folder.Path() / "none.itc").string()},
       2,
       "",
       "velmora-cli: cannot read " + (folder.Path() / "none.itc").string() + "\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    const CommandResult r = Cli(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.out << r.err;
    EXPECT_TRUE(Has(r.out, c.out)) << r.out;
    EXPECT_TRUE(c.err.empty() ? true : r.err == c.err) << r.err;
  }
}

}  // namespace
