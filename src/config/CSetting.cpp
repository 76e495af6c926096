/*
 * Runs the settings page's read, edit and write cycle against the connected box. StartSettingsPage
 * reads the record first and only then shows the page and arms the one-shot timer. Each tick
 * counts m_nChangeCountdown down; when it reaches zero the record is built, written and read back,
 * and on other page ticks the box is identified to keep the link alive. Every tick but the final
 * pass re-arms the timer, and parsing and building both use the model code in the shared identity.
 */
#include "config/CSetting.h"

#include <wx/stattext.h>

#include "config/ConfigExchange.h"
#include "config/ConfigRecord.h"
#include "config/WriteCorrections.h"
#include "link/Identify.h"
#include "service/DialogUnits.h"
#include "service/Notices.h"

namespace {

constexpr int kFirstTickMs = 100;
constexpr int kTickMs = 200;
constexpr int kFailedReadBeepHz = 800;
constexpr int kFailedReadBeepMs = 500;

}  // namespace

CSetting::CSetting(wxWindow* parent, CXmit& link, BoxIdentity& identity, Notices& notices)
    : m_link(link), m_identity(identity), m_notices(notices), m_timer(this, kPageTimer) {
  // The panel stays hidden until StartSettingsPage has read the record successfully.
  Create(parent, wxID_ANY);
  Hide();
  SetSize(DialogRect(this, 0, 0, 520, 452));
  // The 373-unit frame is shorter than the 452-unit page; its static text is never shown and only
  // carries that rectangle.
  const wxRect frame = DialogRect(this, 0, 0, 520, 373);
  auto* shortLayout = new wxStaticText(this, kIdShortLayoutFrame, "", frame.GetPosition(),
                                       frame.GetSize(), wxST_NO_AUTORESIZE);
  shortLayout->Hide();
  // OnTimer forwards the event's id, so ordinary ticks arrive as kPageTimer.
  Bind(wxEVT_TIMER, &CSetting::OnTimer, this);
}

bool CSetting::StartSettingsPage(bool beepOnFailure) {
  if (!ReadConfig(beepOnFailure)) {
    return false;
  }
  Show();
  // A cleared countdown means no write is due until an edit arms it again.
  m_nChangeCountdown = 0;
  // The first tick comes after 100 ms; later ticks come every 200 ms.
  m_timer.StartOnce(kFirstTickMs);
  m_bPageActive = true;
  return true;
}

bool CSetting::ReadConfig(bool beepOnFailure) {
  std::vector<uint8_t> record;
  // Because of the short-circuit, parsing is skipped when the read fails.
  const bool ok =
      ReadConfigRecord(m_link, record) && ParseConfigRecord(record.data(), record.size());
  if (!ok && beepOnFailure) {
    m_notices.Beep(kFailedReadBeepHz, kFailedReadBeepMs);
  }
  return ok;
}

void CSetting::OnSettingsTimer(int id) {
  m_timer.Stop();
  bool keepAlive = id != kFinalPass;
  // Example: with a countdown of kEditCountdownTicks (10), ten 200 ms ticks later (about 2 s) it
  // reaches zero, the record is written and read back, and that tick sends no keep-alive.
  if (m_nChangeCountdown != 0) {
    --m_nChangeCountdown;
    if (m_nChangeCountdown == 0) {
      WriteConfig();
      ReadConfig();
      keepAlive = false;
    }
  }
  if (keepAlive) {
    Identify(m_link, m_identity);
  }
  // Only page ticks re-arm; the final pass ends the cycle.
  if (id != kFinalPass) {
    m_timer.StartOnce(kTickMs);
  }
}

bool CSetting::ParseConfigRecord(const uint8_t* bytes, size_t length) {
  return DecodeConfigRecord(bytes, length, m_identity.ModelCode, m_config);
}

std::vector<uint8_t> CSetting::BuildConfigRecord() {
  PrepareConfigForWrite(m_config, m_identity.ModelCode);
  return EncodeConfigRecord(m_config, m_identity.ModelCode);
}

// The write's own result is not looked at: the read-back that follows shows what the box
// holds either way.
void CSetting::WriteConfig() {
  const std::vector<uint8_t> record = BuildConfigRecord();
  if (record.empty()) {
    return;
  }
  WriteConfigRecord(m_link, record);
}

void CSetting::OnTimer(wxTimerEvent& event) {
  OnSettingsTimer(event.GetId());
}
