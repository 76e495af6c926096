#include "page/ScheduleList.h"

#include "lang/Labels.h"
#include "page/PageControlIds.h"
#include "page/PageControls.h"
#include "service/ScheduleEditor.h"

namespace {

constexpr char kPickerDateSeparator = '/';

}  // namespace

ScheduleList::ScheduleList(PageControls& controls, int languageIndex)
    : m_controls(controls), m_languageIndex(languageIndex) {}

// A time edit that does not hold a time of day gives an out-of-range minute, which the
// rules refuse like any other invalid entry.
ScheduleEntry ScheduleList::NewEntry(uint8_t action) const {
  ScheduleEntry entry;
  entry.StartDate = ParseScheduleDate(m_controls.Text(kNewEntryStartDate), kPickerDateSeparator);
  entry.StartMinute = ParseScheduleMinute(m_controls.Text(kNewEntryStart));
  entry.EndDate = ParseScheduleDate(m_controls.Text(kNewEntryEndDate), kPickerDateSeparator);
  entry.EndMinute = ParseScheduleMinute(m_controls.Text(kNewEntryEnd));
  for (int day = 0; day < kDayCount; ++day) {
    if (m_controls.Checked(kFirstWeekdayBox + day)) {
      entry.Weekdays |= static_cast<uint8_t>(1 << (kDayCount - 1 - day));
    }
  }
  entry.Action = action;
  entry.FileName = m_controls.Text(kPlayFileEdit);
  return entry;
}

std::vector<bool> ScheduleList::SelectedRows(const DeviceConfig& config) const {
  std::vector<bool> selected;
  for (int row = 0; row < config.ScheduleCount; ++row) {
    selected.push_back(m_controls.RowSelected(kScheduleList, row));
  }
  return selected;
}

void ScheduleList::Show(const DeviceConfig& config, bool editorOn) {
  const int count = config.ScheduleCount;
  // Rows come and go at the top, so a selection left standing would now mark another
  // entry, and the next delete would remove one the user never chose.
  if (m_controls.RowCount(kScheduleList) != count) {
    for (int row = 0; row < m_controls.RowCount(kScheduleList); ++row) {
      m_controls.SelectRow(kScheduleList, row, false);
    }
  }
  while (m_controls.RowCount(kScheduleList) < count) {
    m_controls.InsertRow(kScheduleList, 0);
  }
  while (m_controls.RowCount(kScheduleList) > count) {
    m_controls.DeleteRow(kScheduleList, 0);
  }
  for (int row = 0; row < count; ++row) {
    const ScheduleEntry& entry = config.Schedule[static_cast<size_t>(row)];
    const auto cells = ScheduleCells(entry, m_languageIndex);
    for (size_t column = 1; column < cells.size(); ++column) {
      m_controls.SetCell(kScheduleList, row, static_cast<int>(column), cells[column]);
    }
    m_controls.SetRowColour(kScheduleList, row, ScheduleRowColour(entry));
  }
  // The editor's other controls rest while "Play/Rec USB" is off; so does this one.
  m_controls.Enable(kAddPlayEntryButton, editorOn && count < static_cast<int>(kMaxScheduleEntries));
  UpdateDeleteButton(config, editorOn);
}

void ScheduleList::UpdateDeleteButton(const DeviceConfig& config, bool editorOn) {
  bool selected = false;
  for (int row = 0; row < config.ScheduleCount; ++row) {
    selected = selected || m_controls.RowSelected(kScheduleList, row);
  }
  m_controls.Enable(kDeleteEntryButton, editorOn && selected);
}
