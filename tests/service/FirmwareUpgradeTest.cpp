/*
 * Tests UpgradeFirmware against a simulated box reached through BoxOnLine. Each test sets the
 * box's model and releases, writes image files, runs one upgrade and compares the exact request
 * lines the box received. On model 134 a write goes through a configuration backup read, selection
 * of a write area, the image blocks, a checksum, a commit and a restart. Tests refuse single
 * requests to see where each failure stops that path. The UpgradeRun member carries state between
 * calls, so an image a box did not take is not written to it again, while a reload request forces
 * one more write.
 */
#include "service/FirmwareUpgrade.h"

#include <gtest/gtest.h>

#include "BoxOnLine.h"
#include "record/ConfigRecord.h"
#include "service/ConfigBackup.h"
#include "service/FirmwareReload.h"

namespace {

using Lines = std::vector<std::string>;

// Request lines the box receives: the configuration read opens every write, as the backup taken
// before it, and the restart closes a successful one.
const std::string kConfigRead = "70";
const std::string kRestart = "20";

// Deriving from BoxOnLine gives the tests its helpers and recorders (Connect, AddImage,
// NewRequests, strip, notices, host, link) as members.
class FirmwareUpgradeTest : public testing::Test, protected BoxOnLine {
 protected:
  // The reload request is kept outside the fixture, so clearing it after each test stops a request
  // a test left unconsumed from forcing a write in the next test.
  void TearDown() override { ClearFirmwareReloadRequest(); }
  // The simulated box refuses the request at each position in refused, counted from 1 starting
  // with its identify request, as the per-test comments count them.
  void Start(uint8_t model, uint8_t firmware, std::set<int> refused = {}) {
    SimOptions options;
    options.modelCode = model;
    options.firmwareVersion = firmware;
    options.refusedRequests = std::move(refused);
    Connect(options);
  }
  // The second context argument is the hardware image family; no test here adds an image of that
  // family, so only the firmware step can send blocks.
  UpgradeResult Run(const std::string& modelName) {
    TransferContext context = Context(modelName, "FWNONE");
    return UpgradeFirmware(context, run);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& m : strip.messages) {
      texts.push_back(m.text);
    }
    return texts;
  }
  // Text, duration and blocking flag must all match, so a message with the same text but another
  // duration does not count.
  bool Shown(const std::string& text, int32_t ms, bool block) const {
    for (const auto& m : strip.messages) {
      if (m.text == text && m.durationMs == ms && m.block == block) {
        return true;
      }
    }
    return false;
  }

  // A box of model 134 on release 10 is upgraded to image 12 and comes back from its restart
  // on releaseAfterRestart.
  void UpgradeTenToTwelve(int releaseAfterRestart) {
    SimOptions options;
    options.modelCode = 134;
    options.firmwareVersion = 10;
    options.nextFirmwareVersion = releaseAfterRestart;
    Connect(options);
    AddImage("PX-47", "12", CountingBytes(100));
    ASSERT_EQ(Run("PX-47").restartWait, 20);
    const Lines sent = NewRequests();
    ASSERT_FALSE(sent.empty());
    ASSERT_EQ(sent.back(), kRestart);
    // NewRequests has already taken the lines sent so far, so the caller sees only its own; after
    // Reconnect the box reports releaseAfterRestart, which the next Run compares against the
    // image's release.
    Reconnect();
  }

  UpgradeRun run;
};

// The 1000-byte image is sent as an 8-byte header, 512 and 488 image bytes, and a 4-byte trailer,
// followed by commit "B0 02" and the restart.
TEST_F(FirmwareUpgradeTest, AreaModelGetsTheContainerInBlocksOf8_512_488And4) {
  Start(134, 12);
  const auto image = CountingBytes(1000, 200);
  // A 32-bit sum of every image byte that wraps on overflow, as uint32_t does; the trailer carries
  // it low byte first.
  uint32_t sum = 0;
  for (uint8_t b : image) {
    sum += b;
  }
  AddImage("PX-47", "13", image);
  const UpgradeResult result = Run("PX-47");
  const std::vector<uint8_t> trailer = {0xB0,
                                        0x05,
                                        static_cast<uint8_t>(sum),
                                        static_cast<uint8_t>(sum >> 8),
                                        static_cast<uint8_t>(sum >> 16),
                                        static_cast<uint8_t>(sum >> 24)};
  // "E8 03 00 00" is 1000 (0x03E8) low byte first: the image size follows the four bytes that
  // FirmwareContainerHeader puts first, as the next test shows.
  EXPECT_EQ(NewRequests(), (Lines{kConfigRead, "B0 00 F0 02", "B0 05 50 46 5A 4A E8 03 00 00",
                                  RequestLine({0xB0, 0x05}, image, 0, 512),
                                  RequestLine({0xB0, 0x05}, image, 512, 488), RequestLine(trailer),
                                  "B0 02", kRestart}));
  // After the restart the link is closed and the attempt stops, since the box is going away;
  // restartWait reports 20.
  EXPECT_TRUE(result.stopAttempt);
  EXPECT_FALSE(result.failed);
  EXPECT_EQ(result.restartWait, 20);
  EXPECT_FALSE(link.HasPort());
  // The double space in the announced text is part of the expected string.
  EXPECT_TRUE(Shown("upgrade to release  13", 10000, false));
  EXPECT_TRUE(Shown("WAIT. DO NOT POWER OFF...", 10000, false));
  EXPECT_EQ(strip.messages.back().text, "Rebooting...");
  EXPECT_EQ(strip.messages.back().durationMs, 1000);
  EXPECT_TRUE(strip.messages.back().block);
  ASSERT_FALSE(strip.warningSign.empty());
  EXPECT_TRUE(strip.warningSign.back());
  // The host's begin and end counts match and nothing was counted outside them, so the whole
  // transfer stays inside one bracket.
  EXPECT_EQ(host.begun, host.ended);
  EXPECT_EQ(host.outside, 0);
}

TEST_F(FirmwareUpgradeTest, ContainerHeaderAndTrailerAreLittleEndian) {
  EXPECT_EQ(FirmwareContainerHeader(0x01020304),
            (std::vector<uint8_t>{'P', 'F', 'Z', 'J', 0x04, 0x03, 0x02, 0x01}));
  // A header for size 0x01020304 ends in 04 03 02 01, low byte first.
  const std::vector<uint8_t> bytes(0x10203, 0xFF);  // sum 0xFF * 0x10203 = 0x010100FD
  EXPECT_EQ(FirmwareContainerTrailer(bytes.data(), bytes.size()),
            (std::vector<uint8_t>{0xFD, 0x00, 0x01, 0x01}));
}

struct AnnounceCase {
  uint8_t model;
  const char* name;
  const char* text;
};

// Only models 121 and 132 show release "23" as "2.3". Each case clears the image folder and the
// messages first, so an earlier case's image or text cannot satisfy a later one.
TEST_F(FirmwareUpgradeTest, ReleaseIsAnnouncedDottedOnModels121And132Only) {
  const AnnounceCase cases[] = {{132, "PX-14", "upgrade to release  2.3"},
                                {134, "PX-47", "upgrade to release  23"},
                                {121, "PX-91", "upgrade to release  2.3"},
                                {128, "PX-32", "upgrade to release  23"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folder.Path() / "firmware");
    strip.messages.clear();
    Start(c.model, 12);
    AddImage(c.name, "23", CountingBytes(100));
    Run(c.name);
    EXPECT_TRUE(Shown(c.text, 10000, false));
  }
}

TEST_F(FirmwareUpgradeTest, Model121GetsTheBareImageInBulkBlocksWithBeginAndFinish) {
  Start(121, 12);
  const auto image = CountingBytes(5000, 3);
  AddImage("PX-91", "13", image);
  const UpgradeResult result = Run("PX-91");
  // Model 121 gets "C0 00" to begin and "C0 02" to finish, with no header or trailer. Each block
  // carries a 3-byte offset, low byte first: 0, then 0x000800 = 2048, then 0x001000 = 4096. So
  // 5000 bytes become 2048 + 2048 + 904.
  EXPECT_EQ(NewRequests(),
            (Lines{kConfigRead, "C0 00", RequestLine({0xC0, 0x01, 0, 0, 0}, image, 0, 2048),
                   RequestLine({0xC0, 0x01, 0, 0x08, 0}, image, 2048, 2048),
                   RequestLine({0xC0, 0x01, 0, 0x10, 0}, image, 4096, 904), "C0 02", kRestart}));
  EXPECT_EQ(result.restartWait, 20);
}

TEST_F(FirmwareUpgradeTest, Model128GetsTheBareImageInItsArea) {
  Start(128, 12);
  const auto image = CountingBytes(600);
  AddImage("PX-32", "13", image);
  Run("PX-32");
  // The bare 600-byte image goes as 512 + 88 bytes, with no header or trailer, after a selection
  // line other than model 134's.
  EXPECT_EQ(NewRequests(),
            (Lines{kConfigRead, "B0 00 DF 03", RequestLine({0xB0, 0x05}, image, 0, 512),
                   RequestLine({0xB0, 0x05}, image, 512, 88), "B0 02", kRestart}));
}

// An image of the box's own release sends nothing, not even the backup read, and keeps the link.
// Only a reload request makes it write, and the request is consumed by that write.
TEST_F(FirmwareUpgradeTest, EqualReleaseIsWrittenOnlyOnRequestAndTheRequestIsConsumed) {
  Start(134, 12);
  AddImage("PX-47", "12", CountingBytes(10));
  UpgradeResult result = Run("PX-47");
  EXPECT_TRUE(NewRequests().empty());
  EXPECT_FALSE(result.stopAttempt);
  EXPECT_EQ(result.restartWait, 0);
  EXPECT_TRUE(link.HasPort());

  RequestFirmwareReload();
  result = Run("PX-47");
  EXPECT_TRUE(result.stopAttempt);
  EXPECT_FALSE(FirmwareReloadRequested());
  const Lines sent = NewRequests();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), kRestart);
}

// An image of another family does not count as an image for PX-47; the reload request is still
// cleared, even though nothing was written.
TEST_F(FirmwareUpgradeTest, ReloadWithoutAnImageWritesNothingAndIsCleared) {
  Start(134, 12);
  AddImage("PX-58", "40", CountingBytes(10));  // another family
  RequestFirmwareReload();
  const UpgradeResult result = Run("PX-47");
  EXPECT_TRUE(NewRequests().empty());
  EXPECT_FALSE(result.stopAttempt);
  EXPECT_FALSE(FirmwareReloadRequested());
}

// Position 6 is the second block. The sum covers the first 1024 bytes, the refused block included,
// because that block was sent. The checksum is the last line: no commit and no restart follow.
TEST_F(FirmwareUpgradeTest, RefusedBlockStillSendsTheChecksumOfWhatWasSentThenReconnects) {
  Start(134, 12, {6});  // identify, read, select, header, block 1, block 2 refused
  const auto image = CountingBytes(1500, 1);
  uint32_t sum = 0;
  for (size_t i = 0; i < 1024; ++i) {
    sum += image[i];
  }
  AddImage("PX-47", "13", image);
  const UpgradeResult result = Run("PX-47");
  const Lines sent = NewRequests();
  ASSERT_EQ(sent.size(), 6u);
  EXPECT_EQ(sent[4], RequestLine({0xB0, 0x05}, image, 512, 512));
  EXPECT_EQ(sent[5],
            RequestLine({0xB0, 0x05, static_cast<uint8_t>(sum), static_cast<uint8_t>(sum >> 8),
                         static_cast<uint8_t>(sum >> 16), static_cast<uint8_t>(sum >> 24)}));
  EXPECT_TRUE(result.failed);
  EXPECT_TRUE(result.stopAttempt);
  EXPECT_EQ(result.restartWait, 0);
  EXPECT_FALSE(link.HasPort());
  // The failure is shown as a blocking 1500 ms message, and then "Rebooting..."; the progress bar
  // ends reset to total 1 at position 0.
  EXPECT_TRUE(Shown("write error !", 1500, true));
  EXPECT_EQ(strip.messages.back().text, "Rebooting...");
  EXPECT_TRUE(strip.messages.back().block);
  EXPECT_EQ(strip.progress.back().total, 1);
  EXPECT_EQ(strip.progress.back().position, 0);
}

// Refusing the area selection stops before any header or block. The attempt counts as failed but
// does not stop, and the link stays open.
TEST_F(FirmwareUpgradeTest, RefusedBeginSendsNothingMoreAndTheConnectionGoesOn) {
  Start(134, 12, {3});  // identify, read, select refused
  AddImage("PX-47", "13", CountingBytes(100));
  const UpgradeResult result = Run("PX-47");
  EXPECT_EQ(NewRequests(), (Lines{kConfigRead, "B0 00 F0 02"}));
  EXPECT_TRUE(result.failed);
  EXPECT_FALSE(result.stopAttempt);
  EXPECT_TRUE(link.HasPort());
  EXPECT_EQ(strip.messages.back().text, "Rebooting...");
}

// The firmware family PX-21 has no image, while hardware image FWKIT-C release 09 is newer than
// the box's. Writing it alone still ends with a restart, and the configuration is read only once
// for the whole attempt.
TEST_F(FirmwareUpgradeTest, HardwareImageAloneRestartsTheBox) {
  Start(142, 12);
  AddImage("FWKIT-C", "09", CountingBytes(10));
  TransferContext context = Context("PX-21", "FWKIT-C");
  const UpgradeResult result = UpgradeFirmware(context, run);
  const Lines sent = NewRequests();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), kRestart);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), kConfigRead), 1);
  EXPECT_EQ(result.restartWait, 20);
}

TEST_F(FirmwareUpgradeTest, BackupHoldsTheRecordTheBoxHadBeforeTheUpgrade) {
  Start(134, 12);
  // The record is taken before the run, so the test compares the backup with what the box held
  // before any write.
  const std::vector<uint8_t> before = box->ConfigRecord();
  AddImage("PX-47", "13", CountingBytes(100));
  const UpgradeResult result = Run("PX-47");
  ASSERT_FALSE(result.backupPath.empty());
  const std::filesystem::path path(result.backupPath);
  EXPECT_EQ(path.parent_path(), folder.Path() / "config" / "backup");
  const std::string name = path.filename().string();
  // PX-47_YYYYMMDD_HHMMSS.itc
  ASSERT_EQ(name.size(), std::string("PX-47_20240203_090507.itc").size()) << name;
  EXPECT_EQ(name.substr(0, 6), "PX-47_");
  EXPECT_EQ(name.substr(name.size() - 4), ".itc");
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> saved((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  EXPECT_EQ(saved, before);
  DeviceConfig decoded;
  // The saved bytes must decode as a model 134 record, not merely be stored.
  EXPECT_TRUE(DecodeConfigRecord(saved.data(), saved.size(), 134, decoded));
  EXPECT_TRUE(Shown("Configuration saved to " + result.backupPath, 2000, true));
}

TEST_F(FirmwareUpgradeTest, BackupNameFollowsTheClockAndTheModelsExtension) {
  // tm_year counts from 1900 and tm_mon from 0, so 2024 - 1900 and month 1 give "20240203", and
  // 9:05:07 gives "090507".
  std::tm when{};
  when.tm_year = 2024 - 1900;
  when.tm_mon = 1;
  when.tm_mday = 3;
  when.tm_hour = 9;
  when.tm_min = 5;
  when.tm_sec = 7;
  // The extension follows the model code: 121 gives ".vqc" and 134 gives ".itc".
  EXPECT_EQ(ConfigBackupPath("/s", "PX-91", 121, when),
            "/s/config/backup/PX-91_20240203_090507.vqc");
  EXPECT_EQ(ConfigBackupPath("/s", "PX-47", 134, when),
            "/s/config/backup/PX-47_20240203_090507.itc");
}

TEST_F(FirmwareUpgradeTest, UnreadableConfigurationIsReportedAndTheUpgradeGoesOn) {
  // Position 2 is the configuration read. The failure is shown for 2000 ms, and the upgrade still
  // restarts the box (restartWait 20).
  Start(134, 12, {2});  // the backup read refused
  AddImage("PX-47", "13", CountingBytes(100));
  const UpgradeResult result = Run("PX-47");
  EXPECT_TRUE(result.backupPath.empty());
  EXPECT_TRUE(
      Shown("Configuration backup failed: the box did not give its configuration", 2000, true));
  EXPECT_EQ(result.restartWait, 20);
  // The backup folder is either never created or left empty, so no partial backup remains.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "config" / "backup") &&
               !std::filesystem::is_empty(folder.Path() / "config" / "backup"));
}

// Release 11 is older than the box's 12, so nothing is sent and the backup folder is not even
// created.
TEST_F(FirmwareUpgradeTest, NothingNewerTakesNoBackup) {
  Start(134, 12);
  AddImage("PX-47", "11", CountingBytes(100));
  const UpgradeResult result = Run("PX-47");
  EXPECT_TRUE(NewRequests().empty());
  EXPECT_TRUE(result.backupPath.empty());
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "config" / "backup"));
}

// Counting this line tells how many times an image write was begun on model 134.
const std::string kSelectFirmwareArea = "B0 00 F0 02";

// A box that restarts on any release but the one written: the write did not take. It is said so,
// and the image is not written again to that box, at any later connection of the run.
TEST_F(FirmwareUpgradeTest, ImageTheBoxDidNotTakeIsReportedAndNotWrittenAgain) {
  const struct {
    const char* why;
    int releaseAfterRestart;
    std::vector<std::string> boxes;
    UpgradeProblem problem;
  } kCases[] = {
      {"restarted on its old release",
       10,
       {"The box still reports firmware 10 after the upgrade to 12."},
       UpgradeProblem::NotTaken},
      {"restarted on an older release",
       7,
       {"The box reports firmware 7 after the upgrade from 10 to 12."},
       UpgradeProblem::NotTaken},
      {"restarted on a release between",
       11,
       {"The box reports firmware 11 after the upgrade from 10 to 12."},
       UpgradeProblem::NotTaken},
      {"restarted on a newer release",
       13,
       {"The box reports firmware 13 after the upgrade from 10 to 12."},
       UpgradeProblem::NotTaken},
      {"restarted on the new release", 12, {}, UpgradeProblem::None},
  };
  // Each case resets the image folder, the run and the notices. It then makes two more connections
  // after the restart. Each connection sends nothing, reports the case's problem and repeats the
  // notice, so a not-taken case expects its message twice. A box still on 10 gets the "still
  // reports" wording, other releases the "from 10 to 12" wording.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    std::filesystem::remove_all(folder.Path() / "firmware");
    run = UpgradeRun();
    notices.boxes.clear();
    UpgradeTenToTwelve(c.releaseAfterRestart);
    for (int connection = 0; connection < 2; ++connection) {
      if (connection > 0) {
        Reconnect();
      }
      const UpgradeResult result = Run("PX-47");
      EXPECT_TRUE(NewRequests().empty());
      EXPECT_FALSE(result.stopAttempt);
      EXPECT_FALSE(result.failed);
      EXPECT_EQ(result.problem, c.problem);
    }
    std::vector<std::string> texts;
    for (const auto& b : notices.boxes) {
      texts.push_back(b.text);
    }
    const std::vector<std::string> expected =
        c.boxes.empty() ? c.boxes : std::vector<std::string>{c.boxes[0], c.boxes[0]};
    EXPECT_EQ(texts, expected);
  }
}

// A reload request overrides the memory of an image that did not take: exactly one more area
// selection, a restart, and no notice.
TEST_F(FirmwareUpgradeTest, ReloadRequestWritesAnImageThatDidNotTakeOnceMore) {
  UpgradeTenToTwelve(10);
  RequestFirmwareReload();
  const UpgradeResult result = Run("PX-47");
  const Lines sent = NewRequests();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), kSelectFirmwareArea), 1);
  EXPECT_EQ(result.restartWait, 20);
  EXPECT_TRUE(notices.boxes.empty());
}

// The run is kept per box: the same image still goes to a box on another line.
TEST_F(FirmwareUpgradeTest, ImageWrittenToOneBoxStillGoesToAnotherPort) {
  UpgradeTenToTwelve(10);
  TransferContext other = Context("PX-47", "FWNONE");
  // The same UpgradeRun is used, but the port differs, so the box on it counts as another box and
  // gets the image once.
  other.port = "/dev/other";
  EXPECT_EQ(UpgradeFirmware(other, run).restartWait, 20);
  const Lines sent = NewRequests();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), kSelectFirmwareArea), 1);
}

// The newest image (14) is empty, so it is refused; the valid 13 is not sent in its place, and the
// problem is ImageRefused.
TEST_F(FirmwareUpgradeTest, RefusedNewestImageIsAProblemAndNothingIsSent) {
  Start(134, 12);
  AddImage("PX-47", "13", CountingBytes(100));
  AddImage("PX-47", "14", {});  // empty, named with the empty file's digest
  const UpgradeResult result = Run("PX-47");
  EXPECT_TRUE(NewRequests().empty());
  EXPECT_EQ(result.problem, UpgradeProblem::ImageRefused);
  EXPECT_FALSE(result.stopAttempt);
  ASSERT_EQ(notices.boxes.size(), 1u);
  EXPECT_EQ(notices.boxes[0].text,
            "PX-47_14_D41D8CD98F00B204E9800998ECF8427E.bin is empty; it is not sent to the box.");
}

// The window writes without a backup (a box that cannot give its configuration needs its
// image); the command line does not, unless told to take none.
TEST_F(FirmwareUpgradeTest, FailedBackupStopsTheUpgradeOnlyWhereABackupIsRequired) {
  // A refused backup read is handled by policy. BestEffort reads and still writes, Required reads
  // and stops with NoBackup, and Skipped never reads and writes. No case produces a backup path.
  const struct {
    BackupPolicy policy;
    bool readsConfig;
    bool written;
    UpgradeProblem problem;
  } kCases[] = {
      {BackupPolicy::BestEffort, true, true, UpgradeProblem::None},
      {BackupPolicy::Required, true, false, UpgradeProblem::NoBackup},
      {BackupPolicy::Skipped, false, true, UpgradeProblem::None},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.policy));
    std::filesystem::remove_all(folder.Path() / "firmware");
    SimOptions options;
    options.modelCode = 134;
    // Refused by request code rather than by position, so the configuration read fails wherever it
    // falls.
    options.refusedCodes = {0x70};  // the backup's read
    Connect(options);
    AddImage("PX-47", "13", CountingBytes(100));
    // The policy is given to the run, so every attempt in that run follows it.
    run = UpgradeRun(c.policy);
    const UpgradeResult result = Run("PX-47");
    const Lines sent = NewRequests();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), kConfigRead), c.readsConfig ? 1 : 0);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), kSelectFirmwareArea), c.written ? 1 : 0);
    EXPECT_EQ(result.problem, c.problem);
    EXPECT_EQ(result.restartWait, c.written ? 20 : 0);
    EXPECT_TRUE(result.backupPath.empty());
  }
}

// The user closes the window: the transfer ends after the block in flight, the box is not
// told to commit or restart, and the link is closed for the program to end.
TEST_F(FirmwareUpgradeTest, StopRequestEndsTheTransferBetweenBlocks) {
  Start(134, 12);
  const auto image = CountingBytes(1500);
  AddImage("PX-47", "13", image);
  // The host asks to stop after one block. Five lines are sent: read, selection, header, block 1
  // and the checksum. Neither commit nor restart follows.
  host.stopAfter = 1;
  const UpgradeResult result = Run("PX-47");
  const Lines sent = NewRequests();
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[3], RequestLine({0xB0, 0x05}, image, 0, 512));
  EXPECT_EQ(sent[4].substr(0, 5), "B0 05");  // the checksum of what was sent
  EXPECT_TRUE(result.failed);
  EXPECT_TRUE(result.stopAttempt);
  EXPECT_EQ(result.restartWait, 0);
  EXPECT_FALSE(link.HasPort());
  // Stopping is not shown as a write error, and "Rebooting..." is not shown either.
  EXPECT_FALSE(Shown("write error !", 1500, true));
  EXPECT_FALSE(Shown("Rebooting...", 1000, true));
}

}  // namespace
