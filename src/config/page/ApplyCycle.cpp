// The apply cycle: a write a moment after the last edit, read straight back; between
// writes a queued play/record action, the status poll or a keep-alive.
#include "config/page/PageControlIds.h"
#include "config/page/PageWindow.h"
#include "config/page/SettingsSession.h"
#include "config/record/ConfigExchange.h"
#include "config/record/HexByte.h"
#include "config/record/ModelRules.h"
#include "config/record/WriteCorrections.h"
#include "lang/Labels.h"
#include "link/CommandCodes.h"
#include "link/Identify.h"
#include "link/Notices.h"
#include "link/StatusStrip.h"
#include "service/LogoUpload.h"

namespace {

constexpr int kTickMs = 200;
constexpr int kFailedReadBeepHz = 800;
constexpr int kFailedReadBeepMs = 500;
constexpr int kLabelConfigurationError = 2;
constexpr int kConfigurationErrorMs = 2000;

}  // namespace

bool SettingsSession::ReadConfig(bool beepOnFailure) {
  std::vector<uint8_t> record;
  if (!ReadConfigRecord(m_link, record) || !ParseConfigRecord(record.data(), record.size())) {
    if (beepOnFailure) {
      m_notices.Beep(kFailedReadBeepHz, kFailedReadBeepMs);
    }
    return false;
  }
  if (m_bStatusPolling != (m_config.PlayRecUsb != 0)) {
    ShowModelControls();
  }
  RefreshScheduleList();
  return true;
}

void SettingsSession::OnSettingsTimer(int id) {
  m_window.StopPageTimer();
  bool poll = id != kFinalPass;
  if (m_nChangeCountdown != 0) {
    // Edits still waiting reach the box before the action that follows them.
    if (m_nPendingAction != 0) {
      m_nChangeCountdown = 1;
    }
    if (--m_nChangeCountdown == 0) {
      WriteConfig();
      poll = false;
    }
  }
  if (m_nPendingAction != 0) {
    m_link.SendCommand(kCmdPlayerAction, &m_nPendingAction, 1, kPlayerActionTimeoutMs);
    m_nPendingAction = 0;
  } else if (poll) {
    if (m_bStatusPolling) {
      m_statusPoll.Poll(ModelCode(), m_status);
    } else {
      Identify(m_link, m_identity);
    }
  }
  if (id != kFinalPass) {
    m_window.StartPageTimer(kTickMs);
  }
}

std::vector<uint8_t> SettingsSession::BuildConfigRecord() {
  TakeConfig();
  if (m_bLogoPending) {
    m_config.LogoName = m_window.Text(kLogoList);
  }
  m_config.PlayFileName = m_window.Text(kPlayFileEdit);
  if (UsesMultiModeLayout(ModelCode())) {
    m_config.StrictCbr = m_window.Checked(kStrictCbrBox) ? 1 : 0;
    m_config.AllowVbr = m_window.Checked(kAllowVbrBox) ? 1 : 0;
    m_config.Dhcp = m_window.Checked(kDhcpBox) ? 1 : 0;
    for (size_t k = 0; k < std::size(kMacEdits); ++k) {
      m_config.Mac[k] = ParseHexByte(m_window.Text(kMacEdits[k]));
    }
  }
  return CorrectAndEncode(m_config, ModelCode());
}

// A record too long for the exchange buffer is never cut: nothing is sent, and the page is
// not read back, so the user's values stay up to be shortened. The write's own result is
// not looked at: the read-back shows what the box holds either way.
void SettingsSession::WriteConfig() {
  const std::vector<uint8_t> record = BuildConfigRecord();
  m_nChangeCountdown = 0;
  if (record.empty()) {
    m_strip.ShowStatusMessage(GetLabel(m_setup.languageIndex, kLabelConfigurationError),
                              kConfigurationErrorMs, false);
    return;
  }
  WriteConfigRecord(m_link, record);
  ReadConfig();
  if (m_bLogoPending) {
    UploadLogo();
    if (UsesMultiModeLayout(ModelCode())) {
      m_link.SendCommand(kCmdRestart, nullptr, 0, kRestartTimeoutMs);
    }
    m_bLogoPending = false;
  }
}

// The logo named by the record just read back: the box's name, or the loaded file's.
void SettingsSession::UploadLogo() {
  const LogoStep step{
      m_link,  ModelCode(),      m_setup.startFolder + "/logos", m_config.LogoName, m_notices,
      m_strip, *m_pTransferHost, m_setup.languageIndex};
  ::UploadLogo(step);
}
