/*
 * Tests UpdateHardwareImage, the step that writes a hardware image of a given family into a
 * model-specific area of the simulated box. Each Run builds a context and an UpgradeAttempt over
 * the shared UpgradeRun member and returns the step's int result. These tests expect 1 once a
 * write has begun, even one whose block was refused, and 0 otherwise. The expected request lists
 * show the order: backup read, area selection, 512-byte blocks, commit, and on models 128 and 131
 * a version byte written to a second area and committed.
 */
#include "service/HardwareImage.h"

#include <gtest/gtest.h>

#include "BoxOnLine.h"

namespace {

using Lines = std::vector<std::string>;

// Every write list here starts with the configuration read, and kCommit closes each area written.
const std::string kConfigRead = "70";
const std::string kCommit = "B0 02";

class HardwareImageTest : public testing::Test, protected BoxOnLine {
 protected:
  void Start(uint8_t model, uint8_t hardwareVersion) {
    SimOptions options;
    options.modelCode = model;
    options.hardwareVersion = hardwareVersion;
    Connect(options);
  }
  int Run(const std::string& family) {
    TransferContext context = Context("unused", family);
    // The attempt shares the member run, so what one Run learns about the box is still known to
    // the next Run.
    UpgradeAttempt attempt(context, run);
    return UpdateHardwareImage(context, attempt);
  }

  UpgradeRun run;
};

// Model 121 is skipped before any file is opened, even with an image of the family present, so no
// progress is ever reported.
TEST_F(HardwareImageTest, Model121IsNeverLookedAt) {
  Start(121, 0);
  AddImage("FWNONE", "09", CountingBytes(600));
  EXPECT_EQ(Run("FWNONE"), 0);
  EXPECT_TRUE(NewRequests().empty());
  EXPECT_TRUE(strip.progress.empty());  // no file was even opened
}

struct VersionCase {
  uint8_t boxVersion;
  const char* release;
  bool written;
};

TEST_F(HardwareImageTest, WrittenOnlyWhenNewerOrWhenTheBoxReports255) {
  // An image is written when its release is above the box's hardware version, or when the box
  // reports 255. Release "00" is never chosen as an image at all, so 255 with "00" writes nothing.
  const VersionCase cases[] = {
      {5, "05", false}, {5, "06", true}, {255, "01", true}, {6, "05", false}, {255, "00", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.boxVersion) + " / " + c.release);
    std::filesystem::remove_all(folder.Path() / "firmware");
    Start(128, c.boxVersion);
    AddImage("FWKIT-A", c.release, CountingBytes(40));
    EXPECT_EQ(Run("FWKIT-A"), c.written ? 1 : 0);
    // A written case sends at least one request; a skipped case sends none.
    EXPECT_EQ(!NewRequests().empty(), c.written);
  }
}

TEST_F(HardwareImageTest, Model142SendsTheWholeFileToArea620WithoutVersionByte) {
  Start(142, 3);
  const auto image = CountingBytes(1000, 7);
  AddImage("FWKIT-C", "12", image);
  EXPECT_EQ(Run("FWKIT-C"), 1);
  // "6C 02" is 620 (0x026C) low byte first. The 1000 bytes go as 512 + 488 and end with a single
  // commit, with no version write.
  EXPECT_EQ(NewRequests(),
            (Lines{kConfigRead, "B0 00 6C 02", RequestLine({0xB0, 0x05}, image, 0, 512),
                   RequestLine({0xB0, 0x05}, image, 512, 488), kCommit}));
  ASSERT_FALSE(strip.messages.empty());
  // Model 142 announces the release undotted, for 10000 ms and not blocking.
  EXPECT_EQ(strip.messages.back().text, "HW : upgrade to release  12");
  EXPECT_EQ(strip.messages.back().durationMs, 10000);
  EXPECT_FALSE(strip.messages.back().block);
}

TEST_F(HardwareImageTest, Model128SkipsSixteenBytesThenWritesTheVersionToArea990) {
  Start(128, 3);
  const auto image = CountingBytes(528);
  AddImage("FWKIT-A", "12", image);
  EXPECT_EQ(Run("FWKIT-A"), 1);
  // The 16-byte head is skipped, so 528 bytes leave one 512-byte block from offset 16. After a
  // commit, area 990 ("DE 03" = 0x03DE) receives release "12" as byte 0x0C and is committed in
  // turn.
  EXPECT_EQ(NewRequests(),
            (Lines{kConfigRead, "B0 00 00 00", RequestLine({0xB0, 0x05}, image, 16, 512), kCommit,
                   "B0 00 DE 03", "B0 05 0C", kCommit}));
  EXPECT_EQ(strip.messages.back().text, "HW : upgrade to release  1.2");
  // The bar counts the whole file, skipped header included, and ends empty.
  ASSERT_GE(strip.progress.size(), 3u);
  // The second-to-last report has total and position both 528, then the bar is reset to total 1 at
  // position 0.
  EXPECT_EQ(strip.progress[strip.progress.size() - 2].total, 528);
  EXPECT_EQ(strip.progress[strip.progress.size() - 2].position, 528);
  EXPECT_EQ(strip.progress.back().total, 1);
  EXPECT_EQ(strip.progress.back().position, 0);
}

TEST_F(HardwareImageTest, ImageOfSixteenBytesOrLessSendsNoBlockButCommitsAndRecordsTheVersion) {
  Start(131, 3);
  AddImage("FWKIT-B", "04", CountingBytes(16));
  EXPECT_EQ(Run("FWKIT-B"), 1);
  // 131's hardware-version area: 927.
  EXPECT_EQ(NewRequests(),
            (Lines{kConfigRead, "B0 00 00 00", kCommit, "B0 00 9F 03", "B0 05 04", kCommit}));
}

TEST_F(HardwareImageTest, RefusedSelectionSendsNothingAndShowsNothing) {
  SimOptions options;
  options.modelCode = 142;
  // A refused selection returns 0 and shows no "HW :" announcement.
  options.refusedRequests = {3};  // identify, backup read, then the selection
  Connect(options);
  AddImage("FWKIT-C", "12", CountingBytes(100));
  EXPECT_EQ(Run("FWKIT-C"), 0);
  EXPECT_EQ(NewRequests(), (Lines{kConfigRead, "B0 00 6C 02"}));
  for (const auto& m : strip.messages) {
    EXPECT_EQ(m.text.find("HW :"), std::string::npos);
  }
}

TEST_F(HardwareImageTest, RefusedBlockStopsWithoutCommitOrVersionButStillAsksForARestart) {
  SimOptions options;
  options.modelCode = 128;
  options.refusedRequests = {4};  // the first block
  Connect(options);
  const auto image = CountingBytes(1200);
  AddImage("FWKIT-A", "12", image);
  EXPECT_EQ(Run("FWKIT-A"), 1);
  // The first block (bytes 16 to 528 of 1200) is refused: nothing else is sent, and the progress
  // bar is reset, yet Run returns 1.
  EXPECT_EQ(NewRequests(),
            (Lines{kConfigRead, "B0 00 00 00", RequestLine({0xB0, 0x05}, image, 16, 512)}));
  EXPECT_EQ(strip.progress.back().total, 1);
}

// The box still reports the hardware version it had before the image went in: the image is
// not written again in this run, and the user is told.
TEST_F(HardwareImageTest, ImageTheBoxDidNotTakeIsReportedAndNotWrittenAgain) {
  Start(128, 5);
  AddImage("FWKIT-A", "06", CountingBytes(40));
  // The simulated box keeps hardware version 5 after the write, so the second Run sends nothing,
  // returns 0, and the user gets a single notice.
  EXPECT_EQ(Run("FWKIT-A"), 1);
  NewRequests();
  EXPECT_EQ(Run("FWKIT-A"), 0);
  EXPECT_TRUE(NewRequests().empty());
  ASSERT_EQ(notices.boxes.size(), 1u);
  EXPECT_EQ(notices.boxes[0].text,
            "The box still reports hardware 5 after the upgrade to 6. It did not take the image, "
            "or could not read the image's release from it.");
}

TEST_F(HardwareImageTest, EmptyImageIsRefusedBeforeAnyRequest) {
  Start(128, 5);
  AddImage("FWKIT-A", "06", {});
  // The empty image is refused before even the configuration read, with a notice naming the file.
  EXPECT_EQ(Run("FWKIT-A"), 0);
  EXPECT_TRUE(NewRequests().empty());
  ASSERT_EQ(notices.boxes.size(), 1u);
  EXPECT_EQ(notices.boxes[0].text,
            "FWKIT-A_06_D41D8CD98F00B204E9800998ECF8427E.bin is empty; it is not sent to the box.");
}

TEST_F(HardwareImageTest, TheWindowBreathesAfterEveryBlockInsideOneTransfer) {
  Start(142, 3);
  // 1500 bytes on model 142 make three blocks (512 + 512 + 476), so at least three breaths fall
  // inside one begin/end pair and none outside.
  AddImage("FWKIT-C", "12", CountingBytes(1500));
  Run("FWKIT-C");
  EXPECT_EQ(host.begun, 1);
  EXPECT_EQ(host.ended, 1);
  EXPECT_GE(host.breaths, 3);
  EXPECT_EQ(host.outside, 0);
}

}  // namespace
