// The page's service buttons that talk to the box at once, and the clock behind its clock
// dialog. A box that stays silent latches the link failure, and the main window reconnects;
// the clock's outcome is also said on the strip, so the user knows what time the box holds.
#include "link/BoxCommands.h"
#include "link/StatusStrip.h"
#include "page/PageControlIds.h"
#include "page/SettingsSession.h"
#include "service/ClockSetting.h"
#include "service/FirmwareReload.h"

bool SettingsSession::OnServiceClick(int id) {
  switch (id) {
    case kClockSetButton:
      SendClock(m_pcTime());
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

void SettingsSession::SetPolledClockForTest(const BoxClock& clock) {
  m_status.ClockYear = static_cast<uint16_t>(clock.year);
  m_status.ClockMonth = static_cast<uint8_t>(clock.month);
  m_status.ClockDay = static_cast<uint8_t>(clock.day);
  m_status.ClockHour = static_cast<uint8_t>(clock.hour);
  m_status.ClockMinute = static_cast<uint8_t>(clock.minute);
  m_status.ClockSecond = static_cast<uint8_t>(clock.second);
}

void SettingsSession::SendClockFromDialog(const BoxClock& clock) {
  SendClock(clock);
}

void SettingsSession::SendClock(const BoxClock& clock) {
  m_strip.ShowStatusMessage(SendBoxClock(m_link, clock, m_setup.languageIndex), kClockTextMs,
                            false);
}
