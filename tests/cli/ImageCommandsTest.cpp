/*
 * Tests the upgrade and logo upload commands of velmora-cli, each run against a simulated box that
 * can write every request it receives to a transcript file. The fixture builds a start folder
 * holding firmware images named family_release_digest.bin, with the digest computed from the bytes
 * actually written. Each test runs the CLI with --folder pointing at that folder and checks
 * stdout, stderr, exit codes, the backup folder and counts of transcript lines. Simulator options
 * set the model, the current and next firmware release, the restart delay and which requests to
 * refuse, so each test decides how the box behaves around its restart.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "CliPrograms.h"
#include "service/Md5.h"
#include "support/TempFolder.h"
#include "support/Transcript.h"

namespace {

// True when part occurs anywhere in text; an empty part always matches.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A start folder with one firmware image of the given family and release.
class CliUpgradeTest : public testing::Test {
 protected:
  // Fills the image with size copies of 'x', so two images of equal size have equal bytes and
  // therefore equal digests.
  void AddImage(const std::string& family, const std::string& release, size_t size) {
    AddImage(family, release, std::string(size, 'x'));
  }
  // Writes to a scratch file first because the name needs the digest of the file on disk. The
  // rename then moves it into firmware/, which is created if absent. Calling this twice works
  // because each call renames its scratch file away before the next call writes it.
  void AddImage(const std::string& family, const std::string& release, const std::string& bytes) {
    const auto scratch = m_folder.WriteFile("scratch", bytes);
    std::filesystem::create_directories(m_folder.Path() / "firmware");
    std::filesystem::rename(scratch,
                            m_folder.Path() / "firmware" /
                                (family + "_" + release + "_" + Md5OfFile(scratch) + ".bin"));
  }
  std::string Folder() const { return m_folder.Path().string(); }
  // Every simulator started with this path in one test appends to the same transcript file.
  std::string Transcript() const { return (m_folder.Path() / "t.txt").string(); }

  TempFolder m_folder;
};

// A 1000-byte image of release 13 is sent to a box on release 12. The 1500 ms restart delay makes
// the command wait before it reads the box again for the after line.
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
  // Counting the entries under config/backup in the start folder checks that exactly one backup
  // was made.
  const auto backups =
      std::distance(std::filesystem::directory_iterator(m_folder.Path() / "config" / "backup"),
                    std::filesystem::directory_iterator());
  EXPECT_EQ(backups, 1);
  // Each of these transcript lines must appear exactly once, so neither request was sent twice
  // during the upgrade.
  const auto sent = ReadTranscript(Transcript());
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "B0 00 F0 02"), 1);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "20"), 1);
}

// The image's release equals the box's release 12, so a plain upgrade finds nothing newer, writes
// nothing and takes no configuration backup.
TEST_F(CliUpgradeTest, NothingNewerWritesNothingUnlessForced) {
  AddImage("PX-47", "12", 100);
  // The forced reload brings the box back on the release written, the one it had.
  BackgroundProcess box(Sim({"--model", "134", "--fw", "12", "--next-fw", "12", "--restart-ms",
                             "500", "--transcript", Transcript()}));
  CommandResult r = Cli({"--port", box.FirstLine(), "--folder", Folder(), "upgrade"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(Has(r.out, "nothing newer in " + Folder() + "/firmware")) << r.out;
  EXPECT_FALSE(Has(r.out, "Configuration saved"));

  r = Cli({"--port", box.FirstLine(), "--folder", Folder(), "upgrade", "--force"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(Has(r.out, "upgrade to release  12")) << r.out;
  // The forced round restarted the box; the next round must not write again.
  const auto sent = ReadTranscript(Transcript());
  // The line appears once across both runs, which shows that the first, unforced run sent none of
  // it.
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "B0 00 F0 02"), 1);
}

// The start folder holds a release 13 image, but --firmware-dir points at an empty folder, so the
// command reports nothing newer there and does not upgrade.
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
  // The refused request makes the write fail with exit code 1 and the text "write error !" on
  // stdout.
  EXPECT_EQ(r.exitCode, 1) << r.out;
  EXPECT_TRUE(Has(r.out, "write error !")) << r.out;
  // A port path that does not exist gives exit code 3.
  r = Cli({"--port", "/dev/velmora-no-such-port", "--folder", Folder(), "upgrade"});
  EXPECT_EQ(r.exitCode, 3);
}

// Counts only lines exactly equal to line; partial matches are not counted.
size_t Count(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

// Only the release that was written is success: a box back on any other fails after one
// write, the message naming what it reports and what it was given.
TEST_F(CliUpgradeTest, BoxThatRestartsOnAnotherReleaseFailsAfterOneWrite) {
  // The box starts on release 10 and the image is release 12; each case brings the box back on a
  // different release.
  AddImage("PX-47", "12", 1000);
  // Coming back on 10, the release it already had, gives the "still reports" wording; 7 and 11 are
  // other releases, one below and one between, and give the "from 10 to 12" wording.
  const struct {
    const char* nextRelease;
    const char* line;
  } kCases[] = {
      {"10", "velmora-cli: The box still reports firmware 10 after the upgrade to 12.\n"},
      {"7", "velmora-cli: The box reports firmware 7 after the upgrade from 10 to 12.\n"},
      {"11", "velmora-cli: The box reports firmware 11 after the upgrade from 10 to 12.\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.nextRelease);
    // The transcript is removed before each case so the write count covers only that case's
    // simulator.
    std::filesystem::remove(Transcript());
    BackgroundProcess box(Sim({"--model", "134", "--fw", "10", "--next-fw", c.nextRelease,
                               "--restart-ms", "500", "--transcript", Transcript()}));
    const CommandResult r = Cli({"--port", box.FirstLine(), "--folder", Folder(), "upgrade"});
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_TRUE(Has(r.err, c.line)) << r.err;
    EXPECT_FALSE(Has(r.out, "after:")) << r.out;
    // Exactly one image write means the command does not retry after the box reports the wrong
    // release.
    EXPECT_EQ(Count(ReadTranscript(Transcript()), "B0 00 F0 02"), 1u);
    // With --all the box counts as failed, its line naming both releases.
    BackgroundProcess rackBox(
        Sim({"--model", "134", "--fw", "10", "--next-fw", c.nextRelease, "--restart-ms", "500"}));
    const CommandResult all =
        Cli({"--all", "--port", rackBox.FirstLine(), "--folder", Folder(), "upgrade"});
    EXPECT_EQ(all.exitCode, 1) << all.out;
    EXPECT_TRUE(Has(all.out, "\n1 box: 0 ok, 1 failed\n")) << all.out;
    // The expected message is the single-box line without its "velmora-cli: " prefix and, below,
    // without its final newline. Under --all it may appear on stdout or stderr with other text
    // around it.
    const std::string message = std::string(c.line).substr(std::string("velmora-cli: ").size());
    EXPECT_TRUE(Has(all.out + all.err, message.substr(0, message.size() - 1)))
        << all.out << all.err;
  }
}

// Model 142 gets no version byte: it reads the release from the hardware image itself and
// comes back on it, so one upgrade writes the image once and succeeds.
TEST_F(CliUpgradeTest, Model142ComesBackOnItsHardwareImageRelease) {
  // The image begins with its family and release text, and 'x' pads it to 1000 bytes.
  std::string image = "FWKIT-C_04 image";
  image.resize(1000, 'x');
  AddImage("FWKIT-C", "04", image);
  BackgroundProcess box(Sim({"--model", "142", "--fw", "12", "--hw", "3", "--restart-ms", "500",
                             "--transcript", Transcript()}));
  const CommandResult r = Cli({"--port", box.FirstLine(), "--folder", Folder(), "upgrade"});
  ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  // The first match of this text is in the before line: firmware 12, hardware 3.
  EXPECT_TRUE(Has(r.out, "firmware 12, hardware 3\n")) << r.out;
  EXPECT_TRUE(Has(r.out, "after: ")) << r.out;
  // Only the output from "after: " onward is searched, where the firmware stays 12 and the
  // hardware becomes 4.
  EXPECT_TRUE(Has(r.out.substr(r.out.find("after: ")), "firmware 12, hardware 4\n")) << r.out;
  const auto sent = ReadTranscript(Transcript());
  EXPECT_EQ(Count(sent, "B0 00 6C 02"), 1u) << "area 620 selected once";
  EXPECT_EQ(Count(sent, "20"), 1u);
}

// The newest image cannot be sent: the user learns which file and why, and nothing older is
// taken in its place.
TEST_F(CliUpgradeTest, RefusedNewestImageExits1WithItsNameAndNothingIsSent) {
  // kWrong is a 32-hex-digit digest placed in the file name, different from the digest of that
  // case's bytes.
  const std::string kWrong = "0123456789abcdef0123456789abcdef";
  const struct {
    const char* why;
    std::string name;
    std::string bytes;
    std::vector<std::string> lines;
  } kCases[] = {
      {"wrong digest",
       "PX-47_13_" + kWrong + ".bin",
       std::string(100, 'x'),
       {"velmora-cli: MD5 Error: PX-47_13_" + kWrong + ".bin\n",
        "\nfile digest AED563ECAFB4BCC5654C597A421547B2\n"
        "name digest 0123456789ABCDEF0123456789ABCDEF\n"}},
      {"truncated",
       "PX-47_13_4267FC8D1F686C805196D298E5F9C733.bin",
       "first imag",
       {"velmora-cli: MD5 Error: PX-47_13_4267FC8D1F686C805196D298E5F9C733.bin\n"
        "file digest B803D6E9A77C0C501D62FA499FB8544C\n"
        "name digest 4267FC8D1F686C805196D298E5F9C733\n"}},
      {"empty",
       "PX-47_13_D41D8CD98F00B204E9800998ECF8427E.bin",
       "",
       {"velmora-cli: PX-47_13_D41D8CD98F00B204E9800998ECF8427E.bin is empty; it is not sent "
        "to the box.\n"}},
  };
  // Each case gets a fresh start folder holding an older release 12 image plus the release 13
  // image under test, so falling back to the older image would show up as a write.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    TempFolder start;
    start.WriteFile("firmware/PX-47_12_4267FC8D1F686C805196D298E5F9C733.bin", "first image");
    start.WriteFile("firmware/" + c.name, c.bytes);
    const std::string transcript = (start.Path() / "t.txt").string();
    // The box is on release 11, so both images are newer; refusing 13 must not lead to sending 12.
    BackgroundProcess box(Sim({"--model", "134", "--fw", "11", "--transcript", transcript}));
    const CommandResult r =
        Cli({"--port", box.FirstLine(), "--folder", start.Path().string(), "upgrade"});
    EXPECT_EQ(r.exitCode, 1) << r.out;
    for (const auto& line : c.lines) {
      EXPECT_TRUE(Has(r.err, line)) << r.err;
    }
    EXPECT_FALSE(Has(r.out, "nothing newer")) << r.out;
    // The one line "10" is the only request recorded, so no byte of either image reached the box.
    EXPECT_EQ(ReadTranscript(transcript), std::vector<std::string>{"10"});
  }
}

// While the upgraded box restarts, another box answers on another port: it is never
// touched, and the command waits for its own box on its own port.
TEST_F(CliUpgradeTest, RestartWaitsForTheSameBoxAndLeavesAnotherAlone) {
  // Images for both families are present, so either box could be upgraded.
  AddImage("PX-47", "13", 1000);
  AddImage("PX-21", "13", 1000);
  const std::string otherTranscript = (m_folder.Path() / "other.txt").string();
  BackgroundProcess upgraded(
      Sim({"--model", "134", "--fw", "12", "--restart-ms", "2500", "--transcript", Transcript()}));
  BackgroundProcess other(Sim({"--model", "142", "--fw", "12", "--transcript", otherTranscript}));
  // Both ports are given without --all. During the 2500 ms restart the second box keeps answering,
  // and its empty transcript shows it never received a request.
  const CommandResult r = Cli({"--port", upgraded.FirstLine(), "--port", other.FirstLine(),
                               "--folder", Folder(), "upgrade"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(Has(r.out, "after: PX-47 (model 134), firmware 13, hardware 3")) << r.out;
  EXPECT_EQ(Count(ReadTranscript(Transcript()), "20"), 1u);
  EXPECT_TRUE(ReadTranscript(otherTranscript).empty());
}

// A failed backup stops the command before anything is written, unless it is told to do
// without one, and then it takes none.
TEST_F(CliUpgradeTest, FailedBackupStopsTheUpgradeUnlessNoBackupIsGiven) {
  AddImage("PX-47", "13", 1000);
  // --refuse 0x70 makes the backup read fail; the transcript line "70" counted below is that read.
  BackgroundProcess box(Sim({"--model", "134", "--fw", "12", "--refuse", "0x70", "--restart-ms",
                             "500", "--transcript", Transcript()}));
  CommandResult r = Cli({"--port", box.FirstLine(), "--folder", Folder(), "upgrade"});
  EXPECT_EQ(r.exitCode, 1) << r.out;
  EXPECT_TRUE(Has(r.err,
                  "velmora-cli: nothing was written: the configuration backup failed "
                  "(--no-backup upgrades without one)\n"))
      << r.err;
  EXPECT_EQ(Count(ReadTranscript(Transcript()), "B0 00 F0 02"), 0u);

  // With --no-backup the same box upgrades, this run sends no "70", and no backup folder is
  // created.
  r = Cli({"--port", box.FirstLine(), "--folder", Folder(), "upgrade", "--no-backup"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(Has(r.out, "after: PX-47 (model 134), firmware 13")) << r.out;
  const auto sent = ReadTranscript(Transcript());
  EXPECT_EQ(Count(sent, "70"), 1u) << "only the first run's backup read";
  EXPECT_EQ(Count(sent, "B0 00 F0 02"), 1u);
  EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "config" / "backup"));
}

TEST_F(CliUpgradeTest, LogoUploadSendsTheFileIntoTheLogoArea) {
  // The logo file sits outside the firmware folder; upload takes whatever path it is given.
  const auto logo = m_folder.WriteFile("elsewhere/station.dg1", std::string(700, 'L'));
  BackgroundProcess box(Sim({"--model", "134", "--transcript", Transcript()}));
  CommandResult r = Cli({"--port", box.FirstLine(), "logo", "upload", logo.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto sent = ReadTranscript(Transcript());
  // The upload makes six requests in order; only the second, third and last are checked by
  // content.
  ASSERT_EQ(sent.size(), 6u);
  EXPECT_EQ(sent[1], "90");
  EXPECT_EQ(sent[2], "B0 00 EE 02");
  EXPECT_EQ(sent[5], "B0 02");

  // A missing logo file exits with code 2.
  r = Cli({"--port", box.FirstLine(), "logo", "upload", (m_folder.Path() / "none.dg1").string()});
  EXPECT_EQ(r.exitCode, 2);
  // A 65536-byte logo is refused as too large, also with exit code 2.
  const auto big = m_folder.WriteFile("big.dg1", std::string(65536, 'B'));
  r = Cli({"--port", box.FirstLine(), "logo", "upload", big.string()});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(Has(r.err, "Logo file too large")) << r.err;
}

}  // namespace
