/*
 * Tests SelectFirmwareImage, which looks in one folder for images of a family named
 * "<family>_<release>..." with a ".bin" extension. It picks the highest release, checks the file's
 * digest against the digest in its name, and loads the file. The fixture writes files into a
 * temporary folder and passes recording doubles for notices and the status strip, so each test can
 * read back what the user would have seen. AddImage names each file with its content's own digest,
 * so a file is valid unless a test breaks its name on purpose. ExpectChosen and
 * ExpectNothingChosen group the checks on result, progress and notices that a chosen image or an
 * empty outcome must meet.
 */
#include "service/FirmwareImage.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>

#include "support/RecordingStatusStrip.h"
#include "support/TempFolder.h"

namespace {

// Pairs an image's bytes with the upper-case digest put into its file name; the tests only compare
// these strings and never compute a digest themselves.
struct ImageContent {
  std::string bytes;
  std::string md5;
};

const ImageContent kFirst = {"first image", "4267FC8D1F686C805196D298E5F9C733"};
const ImageContent kSecond = {"second image, a little longer", "5E4BE61B1AD10AD669723ED8C46F81C0"};
// A well-formed lower-case digest in a name; the refused-image case shows it does not match
// kFirst's bytes, so a name carrying it fails the digest check.
const std::string kWrongDigest = "0123456789abcdef0123456789abcdef";

// Casts to unsigned char before std::tolower, because passing a negative char value to it is
// undefined; used to build a name whose digest letters are lower case.
std::string Lower(std::string text) {
  for (char& c : text) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return text;
}

class SelectFirmwareImageTest : public testing::Test {
 protected:
  // Writes content under "<prefix>_<digest>.bin", the digest being the content's own.
  std::string AddImage(const std::string& prefix, const ImageContent& content) {
    const std::string name = prefix + "_" + content.md5 + ".bin";
    m_folder.WriteFile(name, content.bytes);
    return name;
  }
  // Runs against the fixture's own folder and recorders, so the Expect helpers can inspect what
  // this call reported.
  FirmwareImage Select(const std::string& family) {
    return SelectFirmwareImage(m_folder.Path(), family, m_notices, m_strip);
  }
  void ExpectChosen(const FirmwareImage& result, int32_t release, const std::string& name,
                    const ImageContent& content) {
    EXPECT_EQ(result.release, release);
    EXPECT_EQ(result.path, m_folder.Path() / name);
    EXPECT_EQ(std::string(result.image.begin(), result.image.end()), content.bytes);
    EXPECT_EQ(result.size, content.bytes.size());
    // ASSERT rather than EXPECT, so index 0 is never read from an empty vector; loading the chosen
    // file reports exactly one progress step, sized to the file and at position 0.
    ASSERT_EQ(m_strip.progress.size(), 1u);
    EXPECT_EQ(m_strip.progress[0].total, static_cast<int32_t>(content.bytes.size()));
    EXPECT_EQ(m_strip.progress[0].position, 0);
    EXPECT_TRUE(m_notices.boxes.empty());
  }
  // Release 0 and an empty path mean no image was chosen; with no progress and no notice, an empty
  // result stays silent to the user.
  void ExpectNothingChosen(const FirmwareImage& result) {
    EXPECT_EQ(result.release, 0);
    EXPECT_TRUE(result.path.empty());
    EXPECT_TRUE(m_strip.progress.empty());
    EXPECT_TRUE(m_notices.boxes.empty());
  }

  TempFolder m_folder;
  RecordingNotices m_notices;
  RecordingStatusStrip m_strip;
};

// PX-58_30 has the highest release in the folder but belongs to another family, so it is ignored;
// 12 beats 07 within PX-47.
TEST_F(SelectFirmwareImageTest, HighestReleaseOfTheFamilyIsChosenAndLoaded) {
  AddImage("PX-47_07", kFirst);
  const std::string newest = AddImage("PX-47_12", kSecond);
  AddImage("PX-58_30", kFirst);
  ExpectChosen(Select("PX-47"), 12, newest, kSecond);
}

// Both files are valid and share release 5; "_a" sorts before "_b", so the file holding kSecond is
// chosen.
TEST_F(SelectFirmwareImageTest, AmongEqualReleasesTheFirstInNameOrderWins) {
  const std::string first = AddImage("PX-47_05_a", kSecond);
  AddImage("PX-47_05_b", kFirst);
  ExpectChosen(Select("PX-47"), 5, first, kSecond);
}

// In "PX-47_7_<digest>.bin" the two characters after the family's underscore are "7_", and their
// leading digit gives release 7; "x9" has no leading digit, so that file is never a candidate.
TEST_F(SelectFirmwareImageTest, ReleaseIsReadFromTheLeadingDigitsOfTwoCharacters) {
  const std::string single = AddImage("PX-47_7", kFirst);
  AddImage("PX-47_x9", kSecond);
  ExpectChosen(Select("PX-47"), 7, single, kFirst);
}

// Each folder holds one image that looks close to the family's but must never be chosen.
TEST_F(SelectFirmwareImageTest, ImagesThatAreNeverChosen) {
  const struct {
    const char* why;
    std::string name;
  } kCases[] = {
      {"family in lower case", "px-47_12_" + kFirst.md5 + ".bin"},
      {"longer family", "PX-47-B_12_" + kFirst.md5 + ".bin"},
      {"release not digits", "PX-47_ab_" + kFirst.md5 + ".bin"},
      {"release 0", "PX-47_00_" + kFirst.md5 + ".bin"},
      {"no underscore", "PX-47" + kFirst.md5 + ".bin"},
      {"other extension", "PX-47_12_" + kFirst.md5 + ".bin.txt"},
      {"in a sub-folder", "old/PX-47_12_" + kFirst.md5 + ".bin"},
  };
  // Each case gets a fresh folder and fresh recorders, so a file from one case cannot compete with
  // another's, and SCOPED_TRACE names the case that fails.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    TempFolder folder;
    folder.WriteFile(c.name, kFirst.bytes);
    RecordingNotices notices;
    RecordingStatusStrip strip;
    const FirmwareImage result = SelectFirmwareImage(folder.Path(), "PX-47", notices, strip);
    EXPECT_EQ(result.release, 0);
    EXPECT_TRUE(result.path.empty());
    EXPECT_TRUE(notices.boxes.empty());
  }
}

// The family here is not of the PX- form, showing families are matched as given; a lower-case
// digest and ".BIN" are both accepted.
TEST_F(SelectFirmwareImageTest, ExtensionAndDigestLettersMayBeEitherCase) {
  const std::string name = "FWKIT-A_03_" + Lower(kFirst.md5) + ".BIN";
  m_folder.WriteFile(name, kFirst.bytes);
  ExpectChosen(Select("FWKIT-A"), 3, name, kFirst);
}

// The newest image of the family cannot be sent: the user learns which file it is and why,
// and nothing older is taken in its place.
TEST_F(SelectFirmwareImageTest, RefusedNewestImageIsReportedWithItsName) {
  const struct {
    const char* why;
    std::string name;
    std::string bytes;
    std::string text;
  } kCases[] = {
      {"wrong digest", "PX-47_98_" + kWrongDigest + ".bin", kFirst.bytes,
       "MD5 Error: PX-47_98_0123456789abcdef0123456789abcdef.bin\n"
       "file digest 4267FC8D1F686C805196D298E5F9C733\n"
       "name digest 0123456789ABCDEF0123456789ABCDEF"},
      {"truncated", "PX-47_12_" + kFirst.md5 + ".bin", "first imag",
       "MD5 Error: PX-47_12_4267FC8D1F686C805196D298E5F9C733.bin\n"
       "file digest B803D6E9A77C0C501D62FA499FB8544C\n"
       "name digest 4267FC8D1F686C805196D298E5F9C733"},
      // Whatever stands before ".bin" is taken as the expected digest.
      {"no digest in the name", "PX-47_12.bin", kFirst.bytes,
       "MD5 Error: PX-47_12.bin\nfile digest 4267FC8D1F686C805196D298E5F9C733\n"
       "name digest PX-47_12"},
      {"empty, named with its own digest", "PX-47_12_d41d8cd98f00b204e9800998ecf8427e.bin", "",
       "PX-47_12_d41d8cd98f00b204e9800998ecf8427e.bin is empty; it is not sent to the box."},
      {"empty release 99", "PX-47_99.bin", "", "PX-47_99.bin is empty; it is not sent to the box."},
  };
  // A valid release 05 image sits in every folder, and the result's release stays 0, so the
  // refused newest image is never replaced by the older one.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    TempFolder folder;
    folder.WriteFile("PX-47_05_" + kSecond.md5 + ".bin", kSecond.bytes);
    folder.WriteFile(c.name, c.bytes);
    RecordingNotices notices;
    RecordingStatusStrip strip;
    const FirmwareImage result = SelectFirmwareImage(folder.Path(), "PX-47", notices, strip);
    EXPECT_EQ(result.release, 0);
    // The problem text in the result and the notice text are the same string, and the notice has
    // an empty caption.
    EXPECT_EQ(result.problem, c.text);
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(notices.boxes[0].text, c.text);
    EXPECT_EQ(notices.boxes[0].caption, "");
  }
}

TEST_F(SelectFirmwareImageTest, UnreadableImageIsReported) {
  const std::string name = "PX-47_12_" + kFirst.md5 + ".bin";
  const auto path = m_folder.WriteFile(name, kFirst.bytes);
  // Removing every permission makes the file unreadable for an ordinary user; a user who can read
  // any file still opens it, so the test is skipped rather than failing.
  std::filesystem::permissions(path, std::filesystem::perms::none);
  if (std::ifstream(path).good()) {
    GTEST_SKIP() << "the file system lets this user read any file";
  }
  const FirmwareImage result = Select("PX-47");
  EXPECT_EQ(result.release, 0);
  ASSERT_EQ(m_notices.boxes.size(), 1u);
  // The notice names the file by its bare name, not its full path.
  EXPECT_EQ(m_notices.boxes[0].text, name + " cannot be read.");
}

// Release 99 skips the digest match, so both a wrong digest and no digest load with release 99;
// the "empty release 99" case above shows an empty file is still refused.
TEST_F(SelectFirmwareImageTest, Release99IsAcceptedWithoutAMatchingDigest) {
  const struct {
    const char* why;
    std::string name;
  } kCases[] = {
      {"wrong digest", "PX-47_99_" + kWrongDigest + ".bin"},
      {"no digest", "PX-47_99.bin"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    TempFolder folder;
    folder.WriteFile(c.name, kSecond.bytes);
    RecordingNotices notices;
    RecordingStatusStrip strip;
    const FirmwareImage result = SelectFirmwareImage(folder.Path(), "PX-47", notices, strip);
    EXPECT_EQ(result.release, 99);
    EXPECT_EQ(std::string(result.image.begin(), result.image.end()), kSecond.bytes);
    EXPECT_TRUE(notices.boxes.empty());
  }
}

TEST_F(SelectFirmwareImageTest, EmptyOrMissingFolderGivesNothing) {
  ExpectNothingChosen(Select("PX-47"));
  // A folder that does not exist gives the same silent empty result as an empty one, with no
  // notice.
  ExpectNothingChosen(
      SelectFirmwareImage(m_folder.Path() / "missing", "PX-47", m_notices, m_strip));
}

}  // namespace
