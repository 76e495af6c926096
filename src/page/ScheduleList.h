#pragma once

#include <cstdint>
#include <vector>

#include "record/DeviceConfig.h"

class PageControls;

// The schedule list and its editor on the settings page: a new entry read from the editor's
// controls, the rows the user selected, and the list drawn from the configuration's entries.
// It draws on the page's controls and never calls back into the session that owns it.
// editorOn: "Play/Rec USB" is on, without which the editor rests.
class ScheduleList {
 public:
  ScheduleList(PageControls& controls, int languageIndex);

  // Action 0 play, 1 record.
  ScheduleEntry NewEntry(uint8_t action) const;
  // For each of the configuration's entries, whether its row is selected.
  std::vector<bool> SelectedRows(const DeviceConfig& config) const;
  void Show(const DeviceConfig& config, bool editorOn);
  // The delete button follows the list's selection.
  void UpdateDeleteButton(const DeviceConfig& config, bool editorOn);

 private:
  PageControls& m_controls;
  int m_languageIndex;
};
