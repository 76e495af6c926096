#include <gtest/gtest.h>

#include <fstream>

#include "CliPrograms.h"
#include "service/Md5.h"
#include "support/TempFolder.h"
#include "support/Transcript.h"

namespace {

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A start folder with one firmware image of the given family and release.
class CliUpgradeTest : public testing::Test {
 protected:
  void AddImage(const std::string& family, const std::string& release, size_t size) {
    const auto scratch = m_folder.WriteFile("scratch", std::string(size, 'x'));
    std::filesystem::create_directories(m_folder.Path() / "firmware");
    std::filesystem::rename(scratch,
                            m_folder.Path() / "firmware" /
                                (family + "_" + release + "_" + Md5OfFile(scratch) + ".bin"));
  }
  std::string Folder() const { return m_folder.Path().string(); }
  std::string Transcript() const { return (m_folder.Path() / "t.txt").string(); }

  TempFolder m_folder;
};

TEST_F(CliUpgradeTest, WritesBacksUpWaitsForTheRestartAndPrintsBothVersions) {
  AddImage("PX-47", "13", 1000);
  BackgroundProcess box(
      Sim({"--model", "134", "--fw", "12", "--restart-ms", "1500", "--transcript", Transcript()}));
  const CommandResult r = Cli({"--port", box.FirstLine(), "--folder", Folder(), "upgrade"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(Has(r.out, "before: PX-47 (model 134), firmware 12, hardware 3")) << r.out;
  EXPECT_TRUE(Has(r.out, "after: PX-47 (model 134), firmware 13, hardware 3")) << r.out;
  EXPECT_TRUE(Has(r.out, "upgrade to release  13")) << r.out;
  // Not a terminal: plain progress lines, ending at the whole image.
  EXPECT_TRUE(Has(r.out, "100% (1000 of 1000 bytes)\n")) << r.out;
  EXPECT_FALSE(Has(r.out, "\r"));
  const auto backups =
      std::distance(std::filesystem::directory_iterator(m_folder.Path() / "config" / "backup"),
                    std::filesystem::directory_iterator());
  EXPECT_EQ(backups, 1);
  const auto sent = ReadTranscript(Transcript());
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "B0 00 F0 02"), 1);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "20"), 1);
}

TEST_F(CliUpgradeTest, NothingNewerWritesNothingUnlessForced) {
  AddImage("PX-47", "12", 100);
  BackgroundProcess box(
      Sim({"--model", "134", "--fw", "12", "--restart-ms", "500", "--transcript", Transcript()}));
  CommandResult r = Cli({"--port", box.FirstLine(), "--folder", Folder(), "upgrade"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(Has(r.out, "nothing newer in " + Folder() + "/firmware")) << r.out;
  EXPECT_FALSE(Has(r.out, "Configuration saved"));

  r = Cli({"--port", box.FirstLine(), "--folder", Folder(), "upgrade", "--force"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(Has(r.out, "upgrade to release  12")) << r.out;
  // The forced round restarted the box; the next round must not write again.
  const auto sent = ReadTranscript(Transcript());
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "B0 00 F0 02"), 1);
}

TEST_F(CliUpgradeTest, FirmwareDirOptionReplacesTheStartFolderImages) {
  AddImage("PX-47", "13", 100);
  TempFolder other;
  BackgroundProcess box(Sim({"--model", "134", "--fw", "12"}));
  const CommandResult r = Cli({"--port", box.FirstLine(), "--folder", Folder(), "upgrade",
                               "--firmware-dir", other.Path().string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(Has(r.out, "nothing newer in " + other.Path().string())) << r.out;
}

TEST_F(CliUpgradeTest, RefusedBlockExits1AndNoBoxExits3) {
  AddImage("PX-47", "13", 1000);
  // identify, backup read, select, header, first block
  BackgroundProcess box(Sim({"--model", "134", "--fw", "12", "--refuse-request", "5"}));
  CommandResult r = Cli({"--port", box.FirstLine(), "--folder", Folder(), "upgrade"});
  EXPECT_EQ(r.exitCode, 1) << r.out;
  EXPECT_TRUE(Has(r.out, "write error !")) << r.out;
  r = Cli({"--port", "/dev/velmora-no-such-port", "--folder", Folder(), "upgrade"});
  EXPECT_EQ(r.exitCode, 3);
}

TEST_F(CliUpgradeTest, LogoUploadSendsTheFileIntoTheLogoArea) {
  const auto logo = m_folder.WriteFile("elsewhere/station.dg1", std::string(700, 'L'));
  BackgroundProcess box(Sim({"--model", "134", "--transcript", Transcript()}));
  CommandResult r = Cli({"--port", box.FirstLine(), "logo", "upload", logo.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto sent = ReadTranscript(Transcript());
  ASSERT_EQ(sent.size(), 6u);
  EXPECT_EQ(sent[1], "90");
  EXPECT_EQ(sent[2], "B0 00 EE 02");
  EXPECT_EQ(sent[5], "B0 02");

  r = Cli({"--port", box.FirstLine(), "logo", "upload", (m_folder.Path() / "none.dg1").string()});
  EXPECT_EQ(r.exitCode, 2);
  const auto big = m_folder.WriteFile("big.dg1", std::string(65536, 'B'));
  r = Cli({"--port", box.FirstLine(), "logo", "upload", big.string()});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(Has(r.err, "Logo file too large")) << r.err;
}

}  // namespace
