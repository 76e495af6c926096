// The schedule editor on the settings page: new entries from the editor's controls, removal
// of the selected rows, and the list that shows the configuration's entries.
#include <vector>

#include "config/page/PageControlIds.h"
#include "config/page/PageWindow.h"
#include "config/page/SettingsSession.h"
#include "config/record/ModelRules.h"
#include "lang/Labels.h"
#include "link/Notices.h"
#include "service/ScheduleEditor.h"

namespace {

constexpr int kRefusalBeepHz = 800;
constexpr int kRefusalBeepMs = 200;
constexpr char kPickerDateSeparator = '/';

// A time edit that does not hold a time of day gives an out-of-range minute, which the
// rules refuse like any other invalid entry.
ScheduleEntry NewEntry(const PageControls& controls, uint8_t action) {
  ScheduleEntry entry;
  entry.StartDate = ParseScheduleDate(controls.Text(kNewEntryStartDate), kPickerDateSeparator);
  entry.StartMinute = ParseScheduleMinute(controls.Text(kNewEntryStart));
  entry.EndDate = ParseScheduleDate(controls.Text(kNewEntryEndDate), kPickerDateSeparator);
  entry.EndMinute = ParseScheduleMinute(controls.Text(kNewEntryEnd));
  for (int day = 0; day < kDayCount; ++day) {
    if (controls.Checked(kFirstWeekdayBox + day)) {
      entry.Weekdays |= static_cast<uint8_t>(1 << (kDayCount - 1 - day));
    }
  }
  entry.Action = action;
  entry.FileName = controls.Text(kPlayFileEdit);
  return entry;
}

}  // namespace

void SettingsSession::AddScheduleEntry(uint8_t action) {
  if (::AddScheduleEntry(m_config, NewEntry(m_window, action)) != ScheduleRefusal::kNone) {
    m_notices.Beep(kRefusalBeepHz, kRefusalBeepMs);
    return;
  }
  RefreshScheduleList();
  ArmCountdown();
}

void SettingsSession::DeleteScheduleEntries() {
  std::vector<bool> selected;
  for (int row = 0; row < m_config.ScheduleCount; ++row) {
    selected.push_back(m_window.RowSelected(kScheduleList, row));
  }
  if (!::DeleteScheduleEntries(m_config, selected)) {
    return;
  }
  RefreshScheduleList();
  ArmCountdown();
}

void SettingsSession::RefreshScheduleList() {
  if (!HasClockAndScheduleEditor(ModelCode())) {
    return;
  }
  const int count = m_config.ScheduleCount;
  // Rows come and go at the top, so a selection left standing would now mark another
  // entry, and the next delete would remove one the user never chose.
  if (m_window.RowCount(kScheduleList) != count) {
    for (int row = 0; row < m_window.RowCount(kScheduleList); ++row) {
      m_window.SelectRow(kScheduleList, row, false);
    }
  }
  while (m_window.RowCount(kScheduleList) < count) {
    m_window.InsertRow(kScheduleList, 0);
  }
  while (m_window.RowCount(kScheduleList) > count) {
    m_window.DeleteRow(kScheduleList, 0);
  }
  for (int row = 0; row < count; ++row) {
    const ScheduleEntry& entry = m_config.Schedule[static_cast<size_t>(row)];
    const auto cells = ScheduleCells(entry, m_setup.languageIndex);
    for (size_t column = 1; column < cells.size(); ++column) {
      m_window.SetCell(kScheduleList, row, static_cast<int>(column), cells[column]);
    }
    m_window.SetRowColour(kScheduleList, row, ScheduleRowColour(entry));
  }
  // The editor's other controls rest while "Play/Rec USB" is off; so does this one.
  m_window.Enable(kAddPlayEntryButton,
                  m_bStatusPolling && count < static_cast<int>(kMaxScheduleEntries));
  UpdateDeleteButton();
}

void SettingsSession::UpdateDeleteButton() {
  bool selected = false;
  for (int row = 0; row < m_config.ScheduleCount; ++row) {
    selected = selected || m_window.RowSelected(kScheduleList, row);
  }
  m_window.Enable(kDeleteEntryButton, m_bStatusPolling && selected);
}
