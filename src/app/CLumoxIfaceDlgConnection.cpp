// The connection cycle of the main window: attempts while no box is connected, the link
// watch while one is.
#include "app/CLumoxIfaceDlg.h"

#include "lang/AddedTexts.h"
#include "lang/Labels.h"
#include "lang/Placeholder.h"
#include "link/ModelTable.h"
#include "page/CSetting.h"
#include "page/PageExchange.h"
#include "service/CInfo.h"
#include "service/FirmwareReload.h"
#include "service/FirmwareUpgrade.h"

namespace {

constexpr int kAttemptPeriodMs = 1000;
constexpr int kFirstLinkWatchMs = 1000;
constexpr int kLinkWatchPeriodMs = 100;
constexpr int kReconnectDelayMs = 100;

constexpr int kWaitingMs = 2000;
constexpr int kRestartWaitMs = 200;
constexpr int kConnectedMs = 1000000;
constexpr int kConfigReadErrorMs = 2000;
// Link watch ticks between configuration reads of a box that would not give it: a second.
constexpr int kReadRetryTicks = 10;

// A permission hint outlasts this many attempts before "Waiting connection..." returns, so
// the user has time to read it.
constexpr int kHintAttempts = 10;
constexpr int kHintMs = (kHintAttempts + 1) * kAttemptPeriodMs;

std::string TextWithPort(int languageIndex, AddedText id, const std::string& port) {
  return ReplacePlaceholder(GetAddedText(languageIndex, id), "%1", port);
}

}  // namespace

void CLumoxIfaceDlg::HandleTimer(int id) {
  if (id == kConnectTimer) {
    AttemptConnection();
    // The restart wait counts seconds of waiting, which only the timed attempts mark.
    if (m_nRestartWait > 0 && --m_nRestartWait == 0 && m_awaitedBox) {
      GiveUpAwaitedBox();
    }
  } else if (id == kLinkWatchTimer) {
    m_linkWatchTimer.Stop();
    const bool failed = m_program.link.m_bLinkFailed;
    m_program.link.m_bLinkFailed = false;
    // A reload request is served by the next connection's upgrade step.
    if (failed || FirmwareReloadRequested()) {
      DropConnection();
      return;
    }
    if (m_readRetryTicks > 0 && --m_readRetryTicks == 0) {
      StartPage(false);
    }
    m_linkWatchTimer.StartOnce(kLinkWatchPeriodMs);
  }
}

// Only while the window waits for a box, which is while the timed attempt is armed: not while
// one is connected, nor in the middle of an attempt that lets events through.
void CLumoxIfaceDlg::OnPortAppeared(wxThreadEvent&) {
  if (m_connectTimer.IsRunning()) {
    AttemptConnection();
  }
}

void CLumoxIfaceDlg::AttemptConnection() {
  m_connectTimer.Stop();
  if (TryConnect()) {
    m_linkWatchTimer.StartOnce(kFirstLinkWatchMs);
  } else {
    m_connectTimer.StartOnce(kAttemptPeriodMs);
  }
}

bool CLumoxIfaceDlg::TryConnect() {
  ShowAttemptStatus();
  m_strip->EnableLogButton(false);
  m_strip->SetProgress(1, 0);
  ShowBoxAtHand(false);
  const std::vector<std::string> candidates =
      m_awaitedBox ? std::vector<std::string>{m_awaitedBox->port} : m_program.ports.list();
  const PortSource source{[&candidates] { return candidates; }, m_program.ports.open};
  std::vector<PortProblem> problems;
  std::string port;
  if (!OpenLink(m_program.link, m_program.identity, source, &problems, &port)) {
    ShowPermissionHint(problems);
    UpdateWaitingHelp(candidates, problems);
    return false;
  }
  if (!TakeFoundBox(port)) {
    return false;
  }
  ShowBoxAtHand(true);
  if (!UpgradeConnectedBox(port)) {
    ShowBoxAtHand(false);
    return false;
  }
  m_strip->ShowWarningSign(false);
  LayOutPages(m_page);
  StartPage(true);
  m_strip->EnableLogButton(true);
  return true;
}

// An image that did not take has been reported by the upgrade step; the page comes up all
// the same, since the box runs and can be configured.
bool CLumoxIfaceDlg::UpgradeConnectedBox(const std::string& port) {
  const StartupValues& startup = m_program.startup;
  const uint8_t model = m_program.identity.ModelCode;
  TransferContext context{m_program.link,
                          m_program.identity,
                          m_notices,
                          *m_strip,
                          m_transferHost,
                          startup.LanguageIndex,
                          startup.FirmwareFolder,
                          startup.StartFolder,
                          ModelName(model, m_notices),
                          HardwareFamilyName(model),
                          port};
  const UpgradeResult upgrade = UpgradeFirmware(context, m_upgradeRun);
  m_nRestartWait = upgrade.restartWait;
  if (upgrade.restartWait > 0) {
    m_awaitedBox = AwaitedBox{port, model};
  }
  return !upgrade.stopAttempt;
}

// A box without a serial number is told apart by its port and model, as the command line
// does. Another model in its place is closed untouched; its image step would write to a box
// the user did not upgrade.
bool CLumoxIfaceDlg::TakeFoundBox(const std::string& port) {
  if (!m_awaitedBox) {
    return true;
  }
  const bool same = m_awaitedBox->model == m_program.identity.ModelCode;
  m_awaitedBox.reset();
  if (same) {
    return true;
  }
  m_program.link.ClosePort();
  m_nRestartWait = 0;
  m_notices.MessageBox(
      TextWithPort(m_program.startup.LanguageIndex, AddedText::kOtherModelAfterRestart, port),
      kWarningCaption);
  return false;
}

// No attempt runs while the user reads the message; the next one follows once it is gone.
void CLumoxIfaceDlg::GiveUpAwaitedBox() {
  const std::string port = m_awaitedBox->port;
  m_awaitedBox.reset();
  m_connectTimer.Stop();
  m_notices.MessageBox(TextWithPort(m_program.startup.LanguageIndex, AddedText::kBoxNotBack, port),
                       kWarningCaption);
  m_connectTimer.StartOnce(kAttemptPeriodMs);
}

// A box that answers but will not give its configuration stays connected and watched, and
// the read is retried until it succeeds; "Hardware connected" would claim a page that is
// not there. A retry that gets no answer latches the link failure, which the link watch then
// acts on, so an unplugged box is still dropped. Only the first failure beeps.
void CLumoxIfaceDlg::StartPage(bool firstRead) {
  if (m_page->StartSettingsPage(firstRead)) {
    m_readRetryTicks = 0;
    const bool unconfirmed = !m_page->UnconfirmedWriteText().empty();
    m_strip->ShowStatusMessage(WithUnconfirmedWrite(Label(kLabelConnected)),
                               unconfirmed ? kWriteNotConfirmedMs : kConnectedMs, false);
    return;
  }
  m_readRetryTicks = kReadRetryTicks;
  m_strip->ShowStatusMessage(
      GetAddedText(m_program.startup.LanguageIndex, AddedText::kConfigReadError),
      kConfigReadErrorMs, false);
}

void CLumoxIfaceDlg::ShowAttemptStatus() {
  if (m_nRestartWait > 0) {
    m_strip->ShowWarningSign(true);
    m_strip->ShowStatusMessage(Label(kLabelDoNotPowerOff), kRestartWaitMs, false);
    return;
  }
  m_strip->ShowWarningSign(false);
  if (m_hintAttemptsLeft > 0) {
    --m_hintAttemptsLeft;
    return;
  }
  m_strip->ShowStatusMessage(WithUnconfirmedWrite(Label(kLabelWaiting)), kWaitingMs, false);
}

// A change the box never got stays said while the window waits and once the box is back,
// until a write is confirmed: the page then shows the box's values, not the user's. A label
// without a full stop of its own gets one, so that the two read as sentences.
std::string CLumoxIfaceDlg::WithUnconfirmedWrite(const std::string& text) const {
  const std::string& unconfirmed = m_page->UnconfirmedWriteText();
  if (unconfirmed.empty()) {
    return text;
  }
  return text + (text.ends_with('.') ? " " : ". ") + unconfirmed;
}

void CLumoxIfaceDlg::ShowPermissionHint(const std::vector<PortProblem>& problems) {
  const std::string hint = m_permissionHints.TakeNewHint(problems, m_program.startup.LanguageIndex);
  if (hint.empty()) {
    return;
  }
  m_strip->ShowStatusMessage(hint, kHintMs, false);
  m_hintAttemptsLeft = kHintAttempts;
}

void CLumoxIfaceDlg::DropConnection() {
  m_readRetryTicks = 0;
  m_page->FinalPass();
  ShowBoxAtHand(false);
  m_program.link.ClosePort();
  m_connectTimer.StartOnce(kReconnectDelayMs);
}

void CLumoxIfaceDlg::ShowBoxAtHand(bool atHand) {
  m_boxAtHand = atHand;
  LayOutPages(nullptr);
}
