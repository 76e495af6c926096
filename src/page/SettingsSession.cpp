// The page's exchange with its controls and the user's actions on them.
#include "page/SettingsSession.h"

#include <cstdio>

#include "link/Identify.h"
#include "link/ModelTable.h"
#include "link/Notices.h"
#include "page/PageControlIds.h"
#include "page/PageExchange.h"
#include "page/PageLayout.h"
#include "page/PageWindow.h"
#include "platform/Utf8Path.h"
#include "record/ConfigRecord.h"
#include "service/FileListing.h"
#include "service/ScheduleEditor.h"
#include "service/TransferHost.h"

namespace {

// Program B's lists that carry no field start on their first item.
constexpr int kProgramBUnsentLists[] = {kVideoCodecListB, kVideoSourceListB, kAudioSourceListB};
// The pitch and length of the beep that refuses a schedule entry; the entry is not added and
// nothing is armed.
constexpr int kRefusalBeepHz = 800;
constexpr int kRefusalBeepMs = 200;

// Maps a button to the code held in m_nPendingAction: play 1, record 2, stop 3, with 0 meaning
// none. These codes are separate from the schedule editor's action, where play is 0 and record is
// 1.
struct ActionButton {
  int id;
  uint8_t action;
};
constexpr ActionButton kActionButtons[] = {{kPlayButton, 1}, {kRecordButton, 2}, {kStopButton, 3}};

// Only integer, text and hex edits count as edits. A text change from any other control, or from
// an id the layout lacks, arms no write.
bool IsEdit(int id) {
  const PageControl* control = FindPageControl(id);
  return control &&
         (control->kind == ControlKind::kIntEdit || control->kind == ControlKind::kTextEdit ||
          control->kind == ControlKind::kHexEdit);
}

// Masks to the low byte, so any int32 value prints as exactly two hex digits: 10 gives "0a" and -1
// gives "ff". The buffer holds those two digits and the terminator.
std::string HexPair(int32_t byte) {
  char text[3];
  std::snprintf(text, sizeof text, "%02x", static_cast<unsigned>(byte) & 0xFF);
  return text;
}

}  // namespace

// Members are initialised in declaration order, so m_setup already holds the moved setup when
// m_scheduleList reads its languageIndex. The transfer host stays the no-op host until
// SetTransferHost is called.
SettingsSession::SettingsSession(PageWindow& window, CXmit& link, BoxIdentity& identity,
                                 Notices& notices, StatusStrip& strip, PageSetup setup)
    : m_window(window),
      m_link(link),
      m_identity(identity),
      m_notices(notices),
      m_strip(strip),
      m_setup(std::move(setup)),
      m_transferHost(&NoTransferHost()),
      m_statusPoll(window, link, notices),
      m_scheduleList(window, m_setup.languageIndex) {}

uint8_t SettingsSession::ModelCode() const {
  return m_identity.ModelCode;
}

// The defaults of 00:00 to 23:59 on every weekday make a new schedule entry cover whole days until
// the user narrows it.
void SettingsSession::InitPageState() {
  ShowOperatingModeControls(m_window, m_setup.modes);
  m_window.SetItems(kLogoList,
                    ListFilesWithExtension(PathFromUtf8(m_setup.startFolder) / "logos", ".dg1"));
  for (int id = kFirstWeekdayBox; id <= kLastWeekdayBox; ++id) {
    m_window.SetChecked(id, true);
  }
  m_window.SetText(kNewEntryStart, "00:00");
  m_window.SetText(kNewEntryEnd, "23:59");
}

// The program count is set first, because the status poll forgets its shown inputs per program.
// Program B's fieldless lists are reset before ReadConfig redraws the page. A failed read still
// clears any pending action.
bool SettingsSession::StartSettingsPage(bool beepOnFailure) {
  m_nProgramCount = ProgramCountOf(ModelCode());
  m_statusPoll.ForgetShownInputs(m_nProgramCount);
  for (const int id : kProgramBUnsentLists) {
    m_window.SetSelection(id, 0);
  }
  if (!ReadConfig(beepOnFailure)) {
    m_nPendingAction = 0;
    return false;
  }
  m_window.ShowPage(true);
  m_nChangeCountdown = 0;
  m_bLogoPending = false;
  m_window.StartPageTimer(100);
  ShowModelControls();
  m_bPageActive = true;
  // The track bar's range depends on the model, so it is set only once the model is known.
  m_window.SetRange(kTrackBar, 0, LevelAttenuationMaxDb(ModelCode()));
  m_nPendingAction = 0;
  return true;
}

bool SettingsSession::ParseConfigRecord(const uint8_t* bytes, size_t length) {
  if (!DecodeConfigRecord(bytes, length, ModelCode(), m_config)) {
    return false;
  }
  ShowConfig();
  return true;
}

void SettingsSession::ShowConfig() {
  m_window.SetChecked(kRadioIp, m_config.Mode == kOutputIp);
  m_window.SetChecked(kRadioDvbT, m_config.Mode == kOutputDvbT);
  m_window.SetChecked(kRadioDvbC, m_config.Mode == kOutputDvbC);
  m_window.SetChecked(kStrictCbrBox, m_config.StrictCbr != 0);
  m_window.SetChecked(kAllowVbrBox, m_config.AllowVbr != 0);
  m_window.SetChecked(kDhcpBox, m_config.Dhcp != 0);
  m_window.SetText(kLogoList, m_config.LogoName);
  for (size_t k = 0; k < std::size(kMacEdits); ++k) {
    m_window.SetText(kMacEdits[k], HexPair(m_config.Mac[k]));
  }
  if (m_window.Text(kPlayFileEdit) != m_config.PlayFileName) {
    m_window.SetText(kPlayFileEdit, m_config.PlayFileName);
  }
  ShowDhcpControls();
  ShowModeControls();
  PutExchangeList(m_config, m_window);
  ShowLevelText();
  // ShowLevelText above has just armed a write; clearing the countdown here means that only
  // showing a read configuration never writes it back.
  m_nChangeCountdown = 0;
  ShowSignalPlan();
}

bool SettingsSession::TakeConfig() {
  return ::TakeConfig(m_window, m_config, m_notices, m_setup.languageIndex);
}

void SettingsSession::ShowModeControls() {
  ::ShowModeControls(m_window, m_config.Mode, m_config.HardwareType);
}

// TakeConfig is called first, so the text shows the level the track bar now holds rather than the
// last one read. Its result is not checked.
void SettingsSession::ShowLevelText() {
  TakeConfig();
  m_window.SetText(kLevelText, std::to_string(m_config.LevelAttenuationDb) + "dB");
  ArmCountdown();
}

// The returned flag also serves as editorOn for the schedule list, so the editor follows the
// status poll.
void SettingsSession::ShowModelControls() {
  const ModelContext context{ModelCode(), m_nProgramCount, m_setup.modes, m_config.PlayRecUsb != 0};
  m_bStatusPolling = ::ShowModelControls(m_window, context, m_notices);
}

void SettingsSession::ShowDhcpControls() {
  ::ShowDhcpControls(m_window);
}

void SettingsSession::OnTextChange(int id) {
  if (IsEdit(id)) {
    ArmCountdown();
    ShowSignalPlan();
  }
}

void SettingsSession::OnSelectionChange(int id) {
  if (id == kCountryList) {
    TakeConfig();
    // Picking a country takes the whole page first, then sets Country from the DefaultCountry that
    // was just taken.
    m_config.Country = m_config.DefaultCountry;
  } else if (id == kFileList) {
    const int chosen = m_window.Selection(kFileList);
    // A selection of -1 (none) or one past the polled file names returns before anything is armed.
    if (chosen < 0 || static_cast<size_t>(chosen) >= m_status.FileNames.size()) {
      return;
    }
    m_window.SetText(kPlayFileEdit, m_status.FileNames[static_cast<size_t>(chosen)]);
  }
  ArmCountdown();
  ShowSignalPlan();
}

void SettingsSession::OnClick(int id) {
  if (OnServiceClick(id)) {
    return;
  }
  switch (id) {
    case kRadioDvbC:
    case kRadioDvbT:
    case kRadioIp:
      m_config.Mode = id == kRadioDvbC ? kOutputDvbC : id == kRadioDvbT ? kOutputDvbT : kOutputIp;
      ShowModeControls();
      ArmCountdown();
      ShowSignalPlan();
      return;
    case kDhcpBox:
      ShowDhcpControls();
      ArmCountdown();
      return;
    case kAllowVbrBox:
    case kStrictCbrBox:
    case kPlayRecUsbBox:
      ArmCountdown();
      return;
    case kAddPlayEntryButton:
    case kAddRecordEntryButton:
      AddScheduleEntry(id == kAddPlayEntryButton ? 0 : 1);
      return;
    case kDeleteEntryButton:
      DeleteScheduleEntries();
      return;
    // A countdown of 1 sends the write on the next tick instead of after kEditCountdownTicks, and
    // it carries the logo.
    case kFactoryDefaultButton:
      m_nChangeCountdown = 1;
      m_bLogoPending = true;
      m_nextWrite = PageWrite::kFactoryDefault;
      return;
    default:
      break;
  }
  // Play, record and stop only record a pending action; they arm no countdown.
  for (const ActionButton& button : kActionButtons) {
    if (button.id == id) {
      m_nPendingAction = button.action;
    }
  }
}

void SettingsSession::OnTrackBarScroll() {
  ShowLevelText();
}

// Scrolling arms an ordinary edit write through ShowLevelText; releasing re-arms it as a level
// write, so the strip can name it if the box does not confirm it.
void SettingsSession::OnTrackBarRelease() {
  ArmCountdown(PageWrite::kLevel);
}

void SettingsSession::AddScheduleEntry(uint8_t action) {
  if (::AddScheduleEntry(m_config, m_scheduleList.NewEntry(action)) != ScheduleRefusal::kNone) {
    m_notices.Beep(kRefusalBeepHz, kRefusalBeepMs);
    return;
  }
  RefreshScheduleList();
  ArmCountdown();
}

void SettingsSession::DeleteScheduleEntries() {
  // When the delete removes nothing, the list is left as it is and no write is armed.
  if (!::DeleteScheduleEntries(m_config, m_scheduleList.SelectedRows(m_config))) {
    return;
  }
  RefreshScheduleList();
  ArmCountdown();
}

void SettingsSession::RefreshScheduleList() {
  // Models without the clock and schedule editor never draw the list.
  if (HasClockAndScheduleEditor(ModelCode())) {
    m_scheduleList.Show(m_config, m_bStatusPolling);
  }
}

void SettingsSession::UpdateDeleteButton() {
  m_scheduleList.UpdateDeleteButton(m_config, m_bStatusPolling);
}
