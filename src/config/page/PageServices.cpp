// The page's service buttons that talk to the box at once, and the clock behind its clock
// dialog. None of them looks at the box's answer: a box that stays silent latches the link
// failure, and the main window reconnects.
#include "config/page/PageControlIds.h"
#include "config/page/SettingsSession.h"
#include "link/BoxCommands.h"
#include "service/ClockSetting.h"
#include "service/FirmwareReload.h"

bool SettingsSession::OnServiceClick(int id) {
  switch (id) {
    case kClockSetButton:
      SetBoxClockFromPc(m_link, m_pcTime);
      return true;
    case kEdidButton:
      ProgramEdid(m_link);
      return true;
    case kFirmwareReloadButton:
      RequestFirmwareReload();
      return true;
    default:
      return false;
  }
}

BoxClock SettingsSession::ClockDialogStart() const {
  return ::ClockDialogStart(m_status, m_pcTime);
}

void SettingsSession::SendClockFromDialog(const BoxClock& clock) {
  SetBoxClock(m_link, clock);
}
