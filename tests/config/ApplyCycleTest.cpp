/*
 * Drives a page connected to a simulated box tick by tick and checks the command codes it sends
 * and what the box ends up holding. Typed values wait out a countdown and go as one write, and a
 * clicked action makes a pending write go at once. Values out of range or too long for the
 * exchange buffer are handled without losing the user's text. Status fields fill the page's
 * controls. Configuration files are saved, loaded, written on the next tick and refused with their
 * own messages. Each test connects a model by code, drains earlier codes with NewCodes and
 * compares what follows.
 */
#include <gtest/gtest.h>

#include "PageOnSim.h"
#include "page/PageControlIds.h"
#include "record/ConfigRecord.h"
#include "record/FactoryConfig.h"

namespace {

class ApplyCycleTest : public PageOnSim {};

// Each keystroke restarts the countdown: 2 + 2 + 9 ticks give thirteen "10" codes and no write,
// and only the tenth tick after "471" brings the write.
TEST_F(ApplyCycleTest, ThreeQuickKeystrokesGiveOneWriteTenTicksAfterTheLast) {
  Connect(121);
  // Drops the codes sent while connecting, so later comparisons see only this test's ticks.
  NewCodes();
  Type(1026, "4");
  Tick(2);
  Type(1026, "47");
  Tick(2);
  Type(1026, "471");
  Tick(9);
  EXPECT_EQ(NewCodes(), Codes(13, "10"));
  Tick();
  EXPECT_EQ(NewCodes(), (Codes{"50", "70"}));
  EXPECT_EQ(m_page->Config().Programs[0].Lcn, 471);
  EXPECT_EQ(m_board.timerMs, 200);
}

// Here the write is still three ticks into its countdown when the click comes, yet the next tick
// sends it followed by the action, with no "40" in that tick. The tick after that goes back to a
// single "40".
TEST_F(ApplyCycleTest, PendingActionAfterPendingWriteGoesInTheSameTickWithoutPoll) {
  Connect(142);
  NewCodes();
  Type(1026, "12");
  Tick(3);
  EXPECT_EQ(NewCodes(), Codes(3, "40"));
  m_page->OnClick(1108);
  Tick();
  EXPECT_EQ(NewCodes(), (Codes{"50", "70", "30"}));
  EXPECT_EQ(Requests().back(), "30 01");
  Tick();
  EXPECT_EQ(NewCodes(), Codes{"40"});
}

TEST_F(ApplyCycleTest, FrequencyOutOfRangeWarnsAndIsSentAs474000) {
  Connect(121);
  // 1000000 lies above the upper bound in the warning text; after the ten ticks the box holds
  // 474000, not the typed value.
  Type(1007, "1000000");
  Tick(10);
  ASSERT_FALSE(m_notices.boxes.empty());
  EXPECT_EQ(m_notices.boxes[0].text, "Enter an integer between 47000 and 862000.");
  DeviceConfig held;
  ASSERT_TRUE(
      DecodeConfigRecord(m_box->ConfigRecord().data(), m_box->ConfigRecord().size(), 121, held));
  EXPECT_EQ(held.FrequencyKHz, 474000);
}

// The six MAC edits in page order are Mac[0] .. Mac[5], shown as two lower-case hex digits
// and written back from what the user typed.
TEST_F(ApplyCycleTest, MacEditsShowAndWriteTheBytesInPageOrder) {
  // The control ids are not in numeric runs, so the page order is spelled out.
  constexpr int kEditsInPageOrder[] = {1034, 1083, 1084, 1086, 1087, 1088};
  Connect(121);
  DeviceConfig shown = FactoryConfig(121);
  shown.Mac = {0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};
  const std::vector<uint8_t> record = EncodeConfigRecord(shown, 121);
  // Parsing a record directly fills the edits without any exchange with the box.
  ASSERT_TRUE(m_page->ParseConfigRecord(record.data(), record.size()));
  const char* const expectedTexts[] = {"0a", "1b", "2c", "3d", "4e", "5f"};
  for (size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(m_board.Text(kEditsInPageOrder[k]), expectedTexts[k]) << "edit " << k;
  }

  const char* const typed[] = {"a1", "b2", "c3", "d4", "e5", "f6"};
  for (size_t k = 0; k < 6; ++k) {
    Type(kEditsInPageOrder[k], typed[k]);
  }
  // One write after the countdown carries all six typed bytes.
  Tick(10);
  DeviceConfig held;
  ASSERT_TRUE(
      DecodeConfigRecord(m_box->ConfigRecord().data(), m_box->ConfigRecord().size(), 121, held));
  EXPECT_EQ(held.Mac, (decltype(held.Mac){0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6}));
}

// A record that would not fit the exchange buffer is not sent at all; the strip says so
// and the page keeps what the user typed.
TEST_F(ApplyCycleTest, OverLongRecordSendsNothingAndKeepsTheUsersValues) {
  Connect(142);
  NewCodes();
  // Two 300-character texts make the encoded record too long for the exchange buffer.
  const std::string longText(300, 'x');
  Type(1165, longText);
  Type(1167, longText);
  Tick(10);
  // Ten ticks give only nine "40" codes: the tick that would have written sends nothing at all.
  EXPECT_EQ(NewCodes(), Codes(9, "40"));
  ASSERT_FALSE(m_strip.messages.empty());
  EXPECT_EQ(m_strip.messages.back().text, "Configuration Error");
  EXPECT_EQ(m_strip.messages.back().durationMs, 2000);
  EXPECT_EQ(m_board.Text(1167), longText);
  EXPECT_EQ(m_page->ChangeCountdown(), 0);
}

TEST_F(ApplyCycleTest, StatusShowsInputTextIndicatorsAndFileList) {
  Connect(142);
  // The status is changed on the box itself; the next tick's poll carries it to the page.
  m_box->Status().fileNames = {"a.ts", "video.ts"};
  m_box->Status().usbState = 2;
  Tick();
  EXPECT_EQ(m_board.Text(1116), "1080P50 PCM");
  EXPECT_TRUE(m_board.Shown(1116));
  EXPECT_TRUE(m_board.Enabled(1113));
  EXPECT_FALSE(m_board.Enabled(1114));
  EXPECT_TRUE(m_board.Enabled(1115));
  EXPECT_EQ(m_board.Text(1122), "MP");
  EXPECT_TRUE(m_board.Enabled(1111));

  // Without a file list, the file controls are disabled on the next poll.
  m_box->Status().hasFileList = false;
  Tick();
  for (const int id : {1111, 1078, 1108, 1109, 1110}) {
    EXPECT_FALSE(m_board.Enabled(id)) << id;
  }
}

TEST_F(ApplyCycleTest, PlayRecUsbSwitchesThePollOn) {
  PageSetup manufacturer;
  manufacturer.modes.manufacturer = true;
  Connect(134, manufacturer);
  // Unchecking before the click switches polling off once the write has gone; a tick then sends
  // "10" instead of "40".
  m_board.SetChecked(1118, false);
  m_page->OnClick(1118);
  Tick(10);
  NewCodes();
  EXPECT_FALSE(m_page->StatusPolling());
  Tick();
  EXPECT_EQ(NewCodes(), Codes{"10"});
  m_board.SetChecked(1118, true);
  m_page->OnClick(1118);
  Tick(10);
  EXPECT_TRUE(m_page->StatusPolling());
  NewCodes();
  Tick();
  EXPECT_EQ(NewCodes(), Codes{"40"});
}

TEST_F(ApplyCycleTest, SavedFileLoadsBackAndIsWrittenOnTheNextTick) {
  Connect(121);
  // The file keeps the values from before "999" was typed; loading brings them back and sets the
  // countdown to 1, so the very next tick writes.
  const std::string path = (m_folder.Path() / "unit7.vqc").string();
  m_page->SaveConfigFile(path);
  EXPECT_EQ(m_strip.messages.back().text, "Saved");
  Type(1026, "999");
  m_page->LoadConfigFile(path);
  EXPECT_EQ(m_strip.messages.back().text, "Loaded");
  EXPECT_EQ(m_page->ChangeCountdown(), 1);
  EXPECT_TRUE(m_page->LogoPending());
  NewCodes();
  Tick();
  // The logo step through the shell (no logo file: only the copy of the configuration, and
  // the box's logo file is left alone), its restart, then the cycle's own restart, which
  // meets the restarting box's silence and is sent a second time.
  EXPECT_EQ(NewCodes(), (Codes{"50", "70", "80", "20", "20", "20"}));
}

TEST_F(ApplyCycleTest, LoadedFileSendsTheLogoItNamesAfterTheWrite) {
  Connect(134);
  // The logo named in the list is read from the logos folder next to the saved file and stored
  // whole in area 750; it goes after the write as five "B0" codes.
  m_folder.WriteFile("logos/station.dg1", std::string(1300, 'L'));
  m_board.SetText(kLogoList, "station.dg1");
  const std::string path = (m_folder.Path() / "unit7.itc").string();
  m_page->SaveConfigFile(path);
  m_page->LoadConfigFile(path);
  NewCodes();
  Tick();
  EXPECT_EQ(NewCodes(), (Codes{"50", "70", "90", "B0", "B0", "B0", "B0", "B0"}));
  EXPECT_EQ(m_box->Storage().areas[750], std::vector<uint8_t>(1300, 'L'));
  EXPECT_FALSE(m_page->LogoPending());
}

// Each way a file can fail has its own text: bytes that are no model's record (garbage, or
// the model's own record cut short) are not called another model's.
TEST_F(ApplyCycleTest, UnreadableOtherModelsOrTooLongFileIsRefusedAndNothingSent) {
  Connect(142);
  const std::vector<uint8_t> own = EncodeConfigRecord(FactoryConfig(142), 142);
  const std::vector<uint8_t> other = EncodeConfigRecord(FactoryConfig(134), 134);
  // Each refused file beeps once and leaves the countdown at 0, so nothing is written; 501 bytes
  // is over the length limit, while an empty or cut file counts as unreadable.
  const struct {
    const char* name;
    std::string content;
    const char* text;
  } cases[] = {
      {"garbage.itc", std::string(60, '\x01'), "Config. file unreadable"},
      {"cut.itc", std::string(own.begin(), own.begin() + 40), "Config. file unreadable"},
      {"empty.itc", "", "Config. file unreadable"},
      {"other.itc", std::string(other.begin(), other.end()), "Config. of another model"},
      {"big.itc", std::string(501, 'a'), "Config. file too long"},
  };
  for (const auto& file : cases) {
    SCOPED_TRACE(file.name);
    m_notices.beeps = 0;
    m_page->LoadConfigFile(m_folder.WriteFile(file.name, file.content).string());
    EXPECT_EQ(m_strip.messages.back().text, file.text);
    EXPECT_EQ(m_notices.beeps, 1);
    EXPECT_EQ(m_page->ChangeCountdown(), 0);
  }
  // A file that does not exist gets its own read-error text and also starts no write.
  m_page->LoadConfigFile((m_folder.Path() / "missing.itc").string());
  EXPECT_EQ(m_strip.messages.back().text, "Config. read error");
  EXPECT_EQ(m_page->ChangeCountdown(), 0);
}

}  // namespace
