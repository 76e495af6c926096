// The apply cycle: a write a moment after the last edit, read straight back; between
// writes a queued play/record action, the status poll or a keep-alive.
#include <algorithm>

#include "lang/AddedTexts.h"
#include "lang/Labels.h"
#include "lang/Placeholder.h"
#include "link/CommandCodes.h"
#include "link/Identify.h"
#include "link/ModelTable.h"
#include "link/Notices.h"
#include "link/StatusStrip.h"
#include "page/PageControlIds.h"
#include "page/PageWindow.h"
#include "page/SettingsSession.h"
#include "record/ConfigExchange.h"
#include "record/HexByte.h"
#include "record/WriteCorrections.h"
#include "service/LogoUpload.h"

namespace {

constexpr int kTickMs = 200;
constexpr int kFailedReadBeepHz = 800;
constexpr int kFailedReadBeepMs = 500;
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
      WriteConfig(id == kFinalPass ? PageWrite::kFinal : m_nextWrite);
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

// The countdown is forced to its last tick so the page's values are written even when no
// edit is waiting: the box keeps what the user last saw.
void SettingsSession::FinalPass() {
  if (m_bPageActive) {
    m_nChangeCountdown = 1;
    OnSettingsTimer(kFinalPass);
    m_window.StopPageTimer();
    m_window.ShowPage(false);
  }
  m_bPageActive = false;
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

namespace {

AddedText WhichWrite(PageWrite write) {
  switch (write) {
    case PageWrite::kLevel:
      return AddedText::kWriteOfLevel;
    case PageWrite::kLoadedFile:
      return AddedText::kWriteOfLoadedFile;
    case PageWrite::kFactoryDefault:
      return AddedText::kWriteOfFactoryDefault;
    case PageWrite::kFinal:
      return AddedText::kWriteFinal;
    case PageWrite::kAfterEdit:
      break;
  }
  return AddedText::kWriteAfterEdit;
}

std::string WriteOutcomeText(PageWrite write, bool confirmed, int languageIndex) {
  if (!confirmed) {
    return ReplacePlaceholder(GetAddedText(languageIndex, AddedText::kWriteFailed), "%1",
                              GetAddedText(languageIndex, WhichWrite(write)));
  }
  return GetAddedText(languageIndex, write == PageWrite::kLoadedFile
                                         ? AddedText::kConfigLoadedWritten
                                         : AddedText::kWriteConfirmed);
}

}  // namespace

// A record too long for the exchange buffer is never cut: nothing is sent, and the page is
// not read back, so the user's values stay up to be shortened. A write the box does not
// confirm is said on the strip until a later write is confirmed: the read-back shows the
// box's values, but the user would not see that the edit was lost. The logo step's outcome
// joins the write's, so neither hides the other.
void SettingsSession::WriteConfig(PageWrite write) {
  const std::vector<uint8_t> record = BuildConfigRecord();
  m_nChangeCountdown = 0;
  if (record.empty()) {
    m_strip.ShowStatusMessage(GetLabel(m_setup.languageIndex, kLabelConfigurationError),
                              kConfigurationErrorMs, false);
    return;
  }
  const bool confirmed = WriteConfigRecord(m_link, record);
  ReadConfig();
  std::string outcome = WriteOutcomeText(write, confirmed, m_setup.languageIndex);
  m_unconfirmedWrite = confirmed ? std::string() : outcome;
  int32_t durationMs = confirmed ? kWriteConfirmedMs : kWriteNotConfirmedMs;
  if (m_bLogoPending) {
    const std::string logoText = UploadLogo();
    if (UsesMultiModeLayout(ModelCode())) {
      m_link.SendCommand(kCmdRestart, nullptr, 0, kRestartTimeoutMs);
    }
    m_bLogoPending = false;
    if (!logoText.empty()) {
      outcome += " " + logoText;
      durationMs = std::max(durationMs, kLogoTextMs);
    }
  }
  // The box is the user's: a plan with an error is written all the same, and said.
  if (const std::string planError = PlanErrorOfWrite(); !planError.empty()) {
    outcome += " " + planError;
    durationMs = std::max(durationMs, kPlanErrorMs);
  }
  m_strip.ShowStatusMessage(outcome, durationMs, false);
}

// The logo named by the record just read back: the box's name, or the loaded file's. A
// missing file is named, as the box then keeps the logo it has.
std::string SettingsSession::UploadLogo() {
  const LogoStep step{
      m_link,  ModelCode(),     m_setup.startFolder + "/logos", m_config.LogoName, m_notices,
      m_strip, *m_transferHost, m_setup.languageIndex};
  const LogoResult result = ::UploadLogo(step);
  switch (result.fileProblem) {
    case LogoProblem::kNone:
      return result.failedStep.empty()
                 ? std::string()
                 : GetAddedText(m_setup.languageIndex, AddedText::kLogoNotWritten);
    case LogoProblem::kNoName:
      return {};
    case LogoProblem::kMissing:
      return ReplacePlaceholder(GetAddedText(m_setup.languageIndex, AddedText::kLogoKeptMissing),
                                "%1", step.logoName);
    default:
      return LogoProblemText(result.fileProblem, m_setup.languageIndex);
  }
}
