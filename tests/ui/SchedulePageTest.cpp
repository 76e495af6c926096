// The schedule editor, the file list and the play/record/stop buttons of the real page, acted
// on by control id as a user would, with what the box received read from its transcript.
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/textentry.h>

#include "PageOnBox.h"

namespace {

constexpr int kList = 1138;
constexpr const char* kListDateFormat = "%Y/%m/%d";

class SchedulePageTest : public PageOnBox {
 protected:
  wxListCtrl& List() const { return dynamic_cast<wxListCtrl&>(Control(kList)); }
  // Types the date into the picker as the user sees it, year first.
  void SetDate(int id, int year, wxDateTime::Month month, int day) {
    dynamic_cast<wxTextEntry&>(Control(id))
        .SetValue(wxDateTime(day, month, year).Format(kListDateFormat));
  }
  // The text a date picker draws: its own, or that of the edit inside it.
  static std::string DrawnText(wxWindow& control) {
    if (auto* edit = dynamic_cast<wxTextEntry*>(&control)) {
      return edit->GetValue().utf8_string();
    }
    for (wxWindow* child : control.GetChildren()) {
      if (const std::string text = DrawnText(*child); !text.empty()) {
        return text;
      }
    }
    return "";
  }
  // The editor's controls for an entry on 1 May 2024, then a click on the add button.
  void AddOnFirstOfMay(const std::string& start, const std::string& end, const std::string& file,
                       int button) {
    SetDate(1124, 2024, wxDateTime::May, 1);
    SetDate(1125, 2024, wxDateTime::May, 1);
    Type(1126, start);
    Type(1127, end);
    Type(1078, file);
    Click(button);
  }
  std::vector<std::string> Row(int row) const {
    std::vector<std::string> cells;
    for (int column = 1; column < List().GetColumnCount(); ++column) {
      cells.push_back(List().GetItemText(row, column).utf8_string());
    }
    return cells;
  }
  // Selects a row the way a click does: the list tells the page its selection changed.
  void SelectRow(int row) {
    List().SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  }
};

using Cells = std::vector<std::string>;

TEST_F(SchedulePageTest, AddedEntriesAreListedSortedInTheirActionsColours) {
  Open(142);
  Click(1131);  // Thursday off
  AddOnFirstOfMay("22:00", "23:30", "late.ts", 1120);
  AddOnFirstOfMay("01:15", "02:00", "early.ts", 1123);
  ASSERT_EQ(List().GetItemCount(), 2);
  EXPECT_EQ(Row(0),
            (Cells{"2024/05/01", "1:15", "2024/05/01", "2:00", "MTW-FSS", "Rec", "early.ts"}));
  EXPECT_EQ(Row(1),
            (Cells{"2024/05/01", "22:00", "2024/05/01", "23:30", "MTW-FSS", "Play", "late.ts"}));
  EXPECT_EQ(List().GetItemTextColour(0), wxColour(128, 0, 0));
  EXPECT_EQ(List().GetItemTextColour(1), wxColour(0, 0, 128));
  EXPECT_EQ(m_notices.beeps, 0);
}

// The pickers draw their dates year first, as the list does, whatever form the desktop's
// locale gives dates (the C locale of the tests writes them month first).
TEST_F(SchedulePageTest, DatePickersShowTheListsDateForm) {
  Open(142);
  const std::string today = wxDateTime::Today().Format(kListDateFormat).utf8_string();
  EXPECT_EQ(DrawnText(Control(1124)), today);
  EXPECT_EQ(DrawnText(Control(1125)), today);
  AddOnFirstOfMay("06:00", "07:00", "morning.ts", 1120);
  ASSERT_EQ(List().GetItemCount(), 1);
  EXPECT_EQ(DrawnText(Control(1124)), Row(0)[0]);
  EXPECT_EQ(DrawnText(Control(1125)), Row(0)[2]);
}

TEST_F(SchedulePageTest, EntryEndingBeforeItStartsOnlyBeeps) {
  Open(142);
  AddOnFirstOfMay("20:00", "19:59", "a.ts", 1120);
  EXPECT_EQ(m_notices.beeps, 1);
  EXPECT_EQ(List().GetItemCount(), 0);
  EXPECT_EQ(Text(1127), "19:59");
}

TEST_F(SchedulePageTest, EntryReachesTheBoxInTheNextWriteAndIsListedFromTheReadBack) {
  Open(142);
  AddOnFirstOfMay("06:00", "07:00", "morning.ts", 1120);
  Tick(9);
  EXPECT_EQ(NewCodes(), Codes(9, "40"));
  Tick();
  const std::vector<std::string> lines = NewLines();
  ASSERT_EQ(lines.size(), 2u);
  const DeviceConfig written = Written(lines[0]);
  EXPECT_EQ(lines[1], "70");
  ASSERT_EQ(written.ScheduleCount, 1);
  EXPECT_EQ(written.Schedule[0].StartDate, 0x07E80501u);
  EXPECT_EQ(written.Schedule[0].StartMinute, 360);
  EXPECT_EQ(written.Schedule[0].EndMinute, 420);
  EXPECT_EQ(written.Schedule[0].Weekdays, 0x7F);
  EXPECT_EQ(written.Schedule[0].FileName, "morning.ts");
  ASSERT_EQ(List().GetItemCount(), 1);
  EXPECT_EQ(Row(0)[6], "morning.ts");
}

TEST_F(SchedulePageTest, SelectedRowsEnableDeleteAndAreRemovedFromTheBox) {
  Open(142);
  for (const char* time : {"01:00", "02:00", "03:00"}) {
    AddOnFirstOfMay(time, "23:00", std::string(time, 2) + ".ts", 1120);
  }
  EXPECT_FALSE(Control(1121).IsEnabled());
  SelectRow(1);
  EXPECT_TRUE(Control(1121).IsEnabled());
  Click(1121);
  ASSERT_EQ(List().GetItemCount(), 2);
  EXPECT_EQ(Row(0)[6], "01.ts");
  EXPECT_EQ(Row(1)[6], "03.ts");
  EXPECT_FALSE(Control(1121).IsEnabled());
  Tick(9);
  NewLines();
  Tick();
  const std::vector<std::string> lines = NewLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Written(lines[0]).ScheduleCount, 2);
  EXPECT_EQ(Written(lines[0]).Schedule[1].FileName, "03.ts");
}

TEST_F(SchedulePageTest, TenEntriesDisableThePlayEntryButton) {
  Open(142);
  for (int k = 0; k < 10; ++k) {
    EXPECT_TRUE(Control(1120).IsEnabled()) << k;
    AddOnFirstOfMay("08:00", "09:00", "a.ts", k % 2 == 0 ? 1120 : 1123);
  }
  EXPECT_EQ(List().GetItemCount(), 10);
  EXPECT_FALSE(Control(1120).IsEnabled());
  Click(1123);
  EXPECT_EQ(m_notices.beeps, 1);
}

// The file list comes from the status poll; choosing a name puts it in the play-file edit,
// which is written like any edit.
TEST_F(SchedulePageTest, ChosenFileGoesIntoThePlayFileEditAndIsWritten) {
  Open(142);
  Tick();
  auto& files = dynamic_cast<wxChoice&>(Control(1111));
  ASSERT_EQ(files.GetCount(), 3u);
  files.SetSelection(1);
  wxCommandEvent chosen(wxEVT_CHOICE, 1111);
  chosen.SetInt(1);
  chosen.SetEventObject(&files);
  files.ProcessWindowEvent(chosen);
  EXPECT_EQ(Text(1078), "NEWS_1900.TS");
  Tick(9);
  NewLines();
  Tick();
  const std::vector<std::string> lines = NewLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Written(lines[0]).PlayFileName, "NEWS_1900.ts");
}

TEST_F(SchedulePageTest, PlayRecordAndStopButtonsSendTheirActionOnTheNextTick) {
  Open(142);
  const struct {
    int button;
    const char* line;
  } cases[] = {{1108, "30 01"}, {1109, "30 02"}, {1110, "30 03"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Click(c.button);
    EXPECT_EQ(NewLines(), std::vector<std::string>{});
    Tick();
    EXPECT_EQ(NewLines(), std::vector<std::string>{c.line});
  }
}

}  // namespace
