// The schedule editor's rules on the page, driven by control id against a simulated box.
#include <gtest/gtest.h>

#include "ControlBoard.h"
#include "link/CXmit.h"
#include "link/Identify.h"
#include "page/SettingsSession.h"
#include "record/ConfigExchange.h"
#include "record/ConfigRecord.h"
#include "support/FakeClock.h"
#include "support/RecordingStatusStrip.h"
#include "support/SimPort.h"
#include "support/TempFolder.h"
#include "support/Transcript.h"

namespace {

// Control ids of the schedule list and its add and delete buttons, and the row colours the list
// gives play and record entries.
constexpr int kList = 1138;
constexpr int kAddPlay = 1120;
constexpr int kAddRecord = 1123;
constexpr int kDelete = 1121;
constexpr uint32_t kPlayBlue = 0x000080;
constexpr uint32_t kRecordRed = 0x800000;

// Texts typed into the editor. days has seven places, Monday first, since Add sets boxes 1128 to
// 1134 in that order; any character other than '-' checks the box.
struct NewEntry {
  const char* startDate;
  const char* startTime;
  const char* endDate;
  const char* endTime;
  const char* file;
  const char* days = "MTWTFSS";  // "-" clears that day's box
};

// Keeps the tone of the last beep as well as the count.
class ToneNotices : public RecordingNotices {
 public:
  // Calls the base first, so the beep count is still kept.
  void Beep(int frequencyHz, int durationMs) override {
    RecordingNotices::Beep(frequencyHz, durationMs);
    lastBeepHz = frequencyHz;
    lastBeepMs = durationMs;
  }
  int lastBeepHz = 0;
  int lastBeepMs = 0;
};

class ScheduleListTest : public testing::Test {
 protected:
  // The default model is 142. languageIndex picks the page language, which shows in the weekday
  // letters. m_seen is reset because the box starts a new transcript. NewLines then skips
  // everything up to the end of start-up, so later calls see only the requests the test causes.
  void Connect(uint8_t model = 142, int languageIndex = 0) {
    SimOptions options;
    options.modelCode = model;
    options.transcriptPath = (m_folder.Path() / "t.txt").string();
    m_box = std::make_unique<BoxModel>(options, m_clock);
    m_link.AttachPort(std::make_unique<SimPort>(*m_box, m_clock));
    ASSERT_TRUE(Identify(m_link, m_identity));
    PageSetup setup;
    setup.languageIndex = languageIndex;
    setup.startFolder = m_folder.Path().string();
    m_page =
        std::make_unique<SettingsSession>(m_board, m_link, m_identity, m_notices, m_strip, setup);
    m_page->InitPageState();
    ASSERT_TRUE(m_page->StartSettingsPage());
    m_seen = 0;
    NewLines();
  }
  // Fills the editor's controls as a user would, then clicks the add button.
  void Add(const NewEntry& entry, int button = kAddPlay) {
    m_board.SetText(1124, entry.startDate);
    m_board.SetText(1126, entry.startTime);
    m_board.SetText(1125, entry.endDate);
    m_board.SetText(1127, entry.endTime);
    for (int day = 0; day < 7; ++day) {
      m_board.SetChecked(1128 + day, entry.days[day] != '-');
    }
    m_board.SetText(1078, entry.file);
    m_page->OnClick(button);
  }
  // Entry k starts at hour k + 1 on 2024/05/01 and ends at 23:00. Its file name is its start time,
  // so column 7 shows which entries remain. count must not exceed the ten times listed.
  void AddHourly(int count) {
    static const char* const kTimes[] = {"01:00", "02:00", "03:00", "04:00", "05:00",
                                         "06:00", "07:00", "08:00", "09:00", "10:00"};
    for (int k = 0; k < count; ++k) {
      Add({"2024/05/01", kTimes[k], "2024/05/01", "23:00", kTimes[k]});
    }
  }
  // An out-of-range cell gives "(none)", so a missing row fails an equality check with a readable
  // value instead of reading past the list.
  std::string Cell(int row, int column) const {
    const auto rows = m_board.RowsOf(kList);
    if (static_cast<size_t>(row) >= rows.size() ||
        static_cast<size_t>(column) >= rows[static_cast<size_t>(row)].cells.size()) {
      return "(none)";
    }
    return rows[static_cast<size_t>(row)].cells[static_cast<size_t>(column)];
  }
  // One column of every row.
  std::vector<std::string> Column(int column) const {
    std::vector<std::string> texts;
    for (int row = 0; row < m_board.RowCount(kList); ++row) {
      texts.push_back(Cell(row, column));
    }
    return texts;
  }
  // Returns the transcript lines after the first m_seen and moves m_seen to the end. m_seen must
  // not exceed the current line count.
  std::vector<std::string> NewLines() {
    const std::vector<std::string> lines = ReadTranscript(m_folder.Path() / "t.txt");
    std::vector<std::string> fresh(lines.begin() + static_cast<long>(m_seen), lines.end());
    m_seen = lines.size();
    return fresh;
  }
  void Tick(int times = 1) {
    for (int k = 0; k < times; ++k) {
      m_page->OnSettingsTimer(SettingsSession::kPageTimer);
    }
  }
  // Decodes a transcript line's payload as a configuration record of the identified model. A
  // record that does not decode fails the test, and a default configuration is returned.
  DeviceConfig Written(const std::string& line) const {
    const std::vector<uint8_t> bytes = TranscriptPayload(line);
    DeviceConfig config;
    EXPECT_TRUE(DecodeConfigRecord(bytes.data(), bytes.size(), m_identity.ModelCode, config));
    return config;
  }

  TempFolder m_folder;
  FakeClock m_clock;
  std::unique_ptr<BoxModel> m_box;
  CXmit m_link{m_clock};
  BoxIdentity m_identity;
  ToneNotices m_notices;
  RecordingStatusStrip m_strip;
  ControlBoard m_board;
  std::unique_ptr<SettingsSession> m_page;
  size_t m_seen = 0;
};

using Texts = std::vector<std::string>;

// Rows sort by start date and then start time, whatever order they were added in, so 2024/05/01
// 22:00 comes before 2024/05/02 08:30. Times drop a leading zero (8:30), and the row colour
// follows the button used. A valid add resets the change countdown to kEditCountdownTicks without
// a beep.
TEST_F(ScheduleListTest, EntriesAreListedInStartOrderWithTheirColumns) {
  Connect();
  Add({"2024/05/02", "10:00", "2024/05/03", "11:00", "c.ts"});
  Add({"2024/05/01", "22:00", "2024/05/02", "01:15", "a.ts", "M-W---S"});
  Add({"2024/05/02", "08:30", "2024/05/02", "09:00", "b.ts"}, kAddRecord);
  EXPECT_EQ(Column(1), (Texts{"2024/05/01", "2024/05/02", "2024/05/02"}));
  EXPECT_EQ(Column(2), (Texts{"22:00", "8:30", "10:00"}));
  EXPECT_EQ(Column(3), (Texts{"2024/05/02", "2024/05/02", "2024/05/03"}));
  EXPECT_EQ(Column(4), (Texts{"1:15", "9:00", "11:00"}));
  EXPECT_EQ(Column(5), (Texts{"M-W---S", "MTWTFSS", "MTWTFSS"}));
  EXPECT_EQ(Column(6), (Texts{"Play", "Rec", "Play"}));
  EXPECT_EQ(Column(7), (Texts{"a.ts", "b.ts", "c.ts"}));
  const auto rows = m_board.RowsOf(kList);
  EXPECT_EQ(rows[0].colour, kPlayBlue);
  EXPECT_EQ(rows[1].colour, kRecordRed);
  EXPECT_EQ(rows[2].colour, kPlayBlue);
  EXPECT_EQ(m_notices.beeps, 0);
  EXPECT_EQ(m_page->ChangeCountdown(), SettingsSession::kEditCountdownTicks);
}

TEST_F(ScheduleListTest, EntryStartingWithAnExistingOneIsListedAfterIt) {
  // Two entries with the same start keep the order they were added in, even though the second one
  // ends earlier.
  Connect();
  Add({"2024/05/01", "00:00", "2024/05/01", "01:00", "first.ts"});
  Add({"2024/05/01", "00:00", "2024/05/01", "00:30", "second.ts"});
  EXPECT_EQ(Column(7), (Texts{"first.ts", "second.ts"}));
  EXPECT_EQ(Column(2), (Texts{"0:00", "0:00"}));
}

// A refused entry beeps 800 Hz for 200 ms and changes nothing: no row, no write, and the
// editor keeps what the user typed.
TEST_F(ScheduleListTest, InvalidEntriesBeepAndChangeNothing) {
  Connect();
  // Refused, in order: an end before the start on the same day, an end date before the start date,
  // no weekday, no file name, a time without two minute digits, and an empty start time. A valid
  // add would set the change countdown, so its staying at 0 shows nothing was queued.
  const NewEntry refused[] = {
      {"2024/05/01", "20:00", "2024/05/01", "19:59", "a.ts"},
      {"2024/05/02", "20:00", "2024/05/01", "21:00", "a.ts"},
      {"2024/05/01", "20:00", "2024/05/01", "21:00", "a.ts", "-------"},
      {"2024/05/01", "20:00", "2024/05/01", "21:00", ""},
      {"2024/05/01", "20:00", "2024/05/01", "21:0", "a.ts"},
      {"2024/05/01", "", "2024/05/01", "21:00", "a.ts"},
  };
  for (const NewEntry& entry : refused) {
    SCOPED_TRACE(std::string(entry.startDate) + " " + entry.startTime + " " + entry.endDate + " " +
                 entry.endTime + " [" + entry.file + "] " + entry.days);
    m_notices.beeps = 0;
    m_notices.lastBeepHz = 0;
    Add(entry);
    EXPECT_EQ(m_notices.beeps, 1);
    EXPECT_EQ(m_notices.lastBeepHz, 800);
    EXPECT_EQ(m_notices.lastBeepMs, 200);
    EXPECT_EQ(m_board.RowCount(kList), 0);
    EXPECT_EQ(m_page->Config().ScheduleCount, 0);
    EXPECT_EQ(m_page->ChangeCountdown(), 0);
    EXPECT_EQ(m_board.Text(1127), entry.endTime);
  }
  // An end on the next day at an earlier clock time is accepted, and so is an end equal to the
  // start.
  Add({"2024/05/01", "20:00", "2024/05/02", "06:00", "a.ts"});
  Add({"2024/05/01", "20:00", "2024/05/01", "20:00", "b.ts"});
  EXPECT_EQ(m_board.RowCount(kList), 2);
}

TEST_F(ScheduleListTest, TenEntriesDisableThePlayButtonAndRefuseARecordEntry) {
  Connect();
  // Nine entries leave the play button enabled, and the tenth disables it. The record button stays
  // enabled, but a record entry beyond ten is refused with a beep, so ten is the limit for both
  // actions.
  AddHourly(9);
  EXPECT_TRUE(m_board.Enabled(kAddPlay));
  AddHourly(1);
  EXPECT_EQ(m_board.RowCount(kList), 10);
  EXPECT_FALSE(m_board.Enabled(kAddPlay));
  EXPECT_TRUE(m_board.Enabled(kAddRecord));
  EXPECT_EQ(m_notices.beeps, 0);
  Add({"2024/06/01", "01:00", "2024/06/01", "02:00", "r.ts"}, kAddRecord);
  EXPECT_EQ(m_notices.beeps, 1);
  EXPECT_EQ(m_board.RowCount(kList), 10);
}

// Rows 2 and 5 as a user counts them. Afterwards no row is left marked, since the rows that
// stayed now show other entries.
TEST_F(ScheduleListTest, DeletingRowsTwoAndFiveOfSevenLeavesTheOtherFiveInOrder) {
  Connect();
  AddHourly(7);
  // Running the countdown out first means the later ChangeCountdown check shows that the delete
  // itself restarted it. Delete stays disabled until a row is selected and UpdateDeleteButton
  // runs. Rows 1 and 4, counted from zero, are the 02:00 and 05:00 entries.
  Tick(SettingsSession::kEditCountdownTicks);
  EXPECT_FALSE(m_board.Enabled(kDelete));
  m_board.SelectRow(kList, 1, true);
  m_page->UpdateDeleteButton();
  EXPECT_TRUE(m_board.Enabled(kDelete));
  m_board.SelectRow(kList, 4, true);
  m_page->UpdateDeleteButton();
  m_page->OnClick(kDelete);
  EXPECT_EQ(Column(2), (Texts{"1:00", "3:00", "4:00", "6:00", "7:00"}));
  EXPECT_EQ(Column(7), (Texts{"01:00", "03:00", "04:00", "06:00", "07:00"}));
  EXPECT_EQ(m_page->Config().ScheduleCount, 5);
  for (int row = 0; row < 5; ++row) {
    EXPECT_FALSE(m_board.RowSelected(kList, row)) << row;
  }
  EXPECT_FALSE(m_board.Enabled(kDelete));
  EXPECT_EQ(m_page->ChangeCountdown(), SettingsSession::kEditCountdownTicks);
}

TEST_F(ScheduleListTest, DeleteWithNoRowSelectedChangesNothing) {
  Connect();
  AddHourly(3);
  // With the countdown run out, a delete with nothing selected must keep all three rows and leave
  // the countdown at 0.
  Tick(SettingsSession::kEditCountdownTicks);
  m_page->OnClick(kDelete);
  EXPECT_EQ(m_board.RowCount(kList), 3);
  EXPECT_EQ(m_page->ChangeCountdown(), 0);
}

TEST_F(ScheduleListTest, WeekdayColumnUsesTheStartUpLanguagesLetters) {
  const struct {
    int language;
    const char* shown;
  } cases[] = {{0, "M-W---S"}, {1, "L-M---D"}};
  // The board is shared across cases while Connect builds a new box and page. The row is therefore
  // deleted at the end, leaving Cell(0, ...) for the next case's entry. The language changes only
  // the letters; the times read the same.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    Connect(142, c.language);
    Add({"2024/05/01", "01:15", "2024/05/01", "02:00", "a.ts", "M-W---S"});
    EXPECT_EQ(Cell(0, 5), c.shown);
    EXPECT_EQ(Cell(0, 2), "1:15");
    m_board.DeleteRow(kList, 0);
  }
}

TEST_F(ScheduleListTest, AddedEntryIsWrittenInTheNextWriteAndComesBackFromTheBox) {
  Connect();
  Add({"2024/05/01", "22:00", "2024/05/02", "06:00", "night.ts", "M-W---S"}, kAddRecord);
  // Nine ticks bring only requests with code 40. The tenth brings exactly two lines: the written
  // record, then a 70 request.
  Tick(9);
  for (const std::string& line : NewLines()) {
    EXPECT_EQ(line.substr(0, 2), "40");
  }
  Tick();
  const std::vector<std::string> lines = NewLines();
  ASSERT_EQ(lines.size(), 2u);
  const DeviceConfig written = Written(lines[0]);
  EXPECT_EQ(lines[1], "70");
  ASSERT_EQ(written.ScheduleCount, 1);
  const ScheduleEntry& entry = written.Schedule[0];
  // 0x07E80501 packs year 0x07E8 (2024), month 05 and day 01. 0x51 is 64 + 16 + 1, the Monday,
  // Wednesday and Sunday bits of M-W---S. Action 1 comes from using the record button.
  EXPECT_EQ(entry.StartDate, 0x07E80501u);
  EXPECT_EQ(entry.StartMinute, 22 * 60);
  EXPECT_EQ(entry.EndDate, 0x07E80502u);
  EXPECT_EQ(entry.EndMinute, 6 * 60);
  EXPECT_EQ(entry.Weekdays, 0x51);
  EXPECT_EQ(entry.Action, 1);
  EXPECT_EQ(entry.FileName, "night.ts");
  // After the read-back the page's configuration holds the same entry, and the list still shows it
  // in record red.
  EXPECT_EQ(m_page->Config().Schedule[0], entry);
  EXPECT_EQ(Column(7), Texts{"night.ts"});
  EXPECT_EQ(m_board.RowsOf(kList)[0].colour, kRecordRed);
}

// The list shows the local change until the read-back; a box that refuses the write gets
// its own schedule shown again.
TEST_F(ScheduleListTest, ScheduleTheBoxRefusedDisappearsAtTheReadBack) {
  Connect();
  // The box is set to refuse code 0x50. After ten ticks the list drops the entry and the play
  // button is enabled again.
  m_box->SetRefusing(0x50, true);
  Add({"2024/05/01", "22:00", "2024/05/02", "06:00", "night.ts"});
  EXPECT_EQ(m_board.RowCount(kList), 1);
  Tick(10);
  EXPECT_EQ(m_board.RowCount(kList), 0);
  EXPECT_TRUE(m_board.Enabled(kAddPlay));
}

// With "Play/Rec USB" off the editor rests, the add and delete buttons with it.
TEST_F(ScheduleListTest, ButtonsStayDisabledWhilePlayRecUsbIsOff) {
  Connect();
  AddHourly(1);
  m_board.SelectRow(kList, 0, true);
  // Unchecking 1118 and clicking it turns status polling off. Even with one row listed and
  // selected, add-play and delete both stay disabled after ten ticks.
  m_board.SetChecked(1118, false);
  m_page->OnClick(1118);
  Tick(10);
  EXPECT_FALSE(m_page->StatusPolling());
  EXPECT_EQ(m_board.RowCount(kList), 1);
  EXPECT_FALSE(m_board.Enabled(kAddPlay));
  EXPECT_FALSE(m_board.Enabled(kDelete));
}

// Model 143's record carries a schedule, but its page has no editor for it.
TEST_F(ScheduleListTest, ModelWithoutTheEditorLeavesTheListAlone) {
  Connect(143);
  // The configuration is changed behind the page: one schedule entry is encoded for model 143 and
  // written straight through the link, then ReadConfig fetches it. The page's configuration holds
  // the entry while the list stays empty.
  DeviceConfig held = m_page->Config();
  held.ScheduleCount = 1;
  held.Schedule[0] = ScheduleEntry{0x07E80501, 0x07E80501, 60, 120, 0x7F, 0, "a.ts"};
  ASSERT_TRUE(WriteConfigRecord(m_link, EncodeConfigRecord(held, 143)));
  ASSERT_TRUE(m_page->ReadConfig());
  EXPECT_EQ(m_page->Config().ScheduleCount, 1);
  EXPECT_EQ(m_board.RowCount(kList), 0);
}

}  // namespace
