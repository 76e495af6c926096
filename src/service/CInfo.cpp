/*
 * The strip lays its controls out from DialogRect rectangles, and one-shot timers make the status
 * text and the two lamps go back to blank or dark on their own. LoadStripPictures draws every
 * picture from the controls' client sizes, so it has to run after construction and before a lamp
 * is lit, because LightLamp shows the bitmaps it fills. The log button does nothing until
 * SetLogSaving has given it a link, notices and a host. While logs are copied, the strip itself is
 * the StatusStrip the copy reports its message and progress to.
 */
#include "service/CInfo.h"

#include <wx/bmpbuttn.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>

#include "lang/AddedTexts.h"
#include "service/BoxLogs.h"
#include "service/DialogUnits.h"
#include "service/PictureControl.h"
#include "service/StripArt.h"
#include "service/TransferHost.h"

namespace {

// Each flash restarts its lamp's timer, so a lamp goes dark this long after the last flash.
constexpr int kActivityLampMs = 100;
constexpr int kTransferLampMs = 200;
constexpr int kProgramIconSide = 32;
const wxColour kWarningTextColour(255, 0, 0);
const wxColour kNormalTextColour(96, 96, 96);

// Side of the largest square inside the client area, at least 1 so drawing never gets a zero or
// negative size: a 20x14 control gives 14.
int SquareSide(const wxWindow* control) {
  const wxSize size = control->GetClientSize();
  return std::max(1, std::min(size.x, size.y));
}

}  // namespace

// A negative duration sleeps 0 ms rather than being converted to a huge unsigned value.
CInfo::Pause CInfo::DefaultPause() {
  return [](int32_t ms) { wxMilliSleep(static_cast<unsigned long>(std::max<int32_t>(ms, 0))); };
}

CInfo::CInfo(wxWindow* parent, Pause pause) : m_pause(std::move(pause)) {
  Create(parent, wxID_ANY);
  SetSize(DialogRect(this, 0, 0, 521, 41).GetSize());
  // The gauge starts with range 1 and hidden; SetProgress sets the real range and shows it only
  // once a position above 0 arrives.
  m_progress = new wxGauge(this, kIdProgress, 1, DialogRect(this, 6, 17, 458, 11).GetPosition(),
                           DialogRect(this, 6, 17, 458, 11).GetSize());
  m_progress->Hide();
  const wxRect textRect = DialogRect(this, 6, 6, 444, 11);
  // The label keeps its laid-out width and ends a long message with an ellipsis instead of growing
  // over the lamps.
  m_text = new wxStaticText(this, kIdText, "", textRect.GetPosition(), textRect.GetSize(),
                            wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
  const wxRect activity = DialogRect(this, 452, 11, 5, 5);
  m_activityLamp =
      new PictureControl(this, kIdActivityLamp, activity.GetPosition(), activity.GetSize());
  const wxRect transfer = DialogRect(this, 458, 11, 5, 5);
  m_transferLamp =
      new PictureControl(this, kIdTransferLamp, transfer.GetPosition(), transfer.GetSize());
  const wxRect button = DialogRect(this, 491, 6, 25, 23);
  m_logButton =
      new wxBitmapButton(this, kIdLogButton, wxBitmap(), button.GetPosition(), button.GetSize());
  const wxRect icon = DialogRect(this, 493, 8, 20, 20);
  m_programIcon = new PictureControl(this, kIdProgramIcon, icon.GetPosition(), icon.GetSize());
  m_programIcon->Hide();
  const wxRect warning = DialogRect(this, 465, 5, 25, 23);
  m_warningSign =
      new PictureControl(this, kIdWarningSign, warning.GetPosition(), warning.GetSize());
  m_warningSign->Hide();
  // Each timer is owned by the panel under its own id, so OnTimer gets that id and HandleTimer can
  // tell which one fired.
  for (const TimerId id : {kTextTimer, kActivityLampTimer, kTransferLampTimer}) {
    m_timers[id].SetOwner(this, id);
  }
  Bind(wxEVT_TIMER, &CInfo::OnTimer, this);
  Bind(wxEVT_BUTTON, &CInfo::OnLogButton, this, kIdLogButton);
  // The warning sign is hidden here, so the text starts in the normal grey.
  ApplyTextColour();
}

void CInfo::LoadStripPictures(bool advancedMode, const wxBitmap& programIcon) {
  // The lamp bitmaps are drawn once at the activity lamp's side and shared with the transfer lamp,
  // which has the same dialog size.
  const int lampSide = SquareSide(m_activityLamp);
  m_bmpOff = DrawLamp(lampSide, nullptr);
  m_bmpRed = DrawLamp(lampSide, &kTransferLampColour);
  m_bmpGreen = DrawLamp(lampSide, &kActivityLampColour);
  m_activityLamp->SetPicture(m_bmpOff);
  m_transferLamp->SetPicture(m_bmpOff);
  m_warningSign->SetPicture(DrawWarningSign(SquareSide(m_warningSign)));
  // The button's frame takes its share of the button; the face keeps to what is left.
  const int faceSide = std::min(kProgramIconSide, SquareSide(m_logButton) * 2 / 3);
  m_logButton->SetBitmap(DrawLogButtonFace(faceSide));
  m_logButton->Show(advancedMode);
  m_logButton->Disable();
  wxImage icon = programIcon.ConvertToImage();
  const int iconSide = std::min(kProgramIconSide, SquareSide(m_programIcon));
  // Scaled to at most 32 pixels square, less if the control is smaller; a source that is not
  // square is stretched to a square.
  icon.Rescale(iconSide, iconSide, wxIMAGE_QUALITY_HIGH);
  m_programIcon->SetPicture(wxBitmap(icon));
  m_programIcon->Show(!advancedMode);
}

void CInfo::ShowStatusMessage(const std::string& text, int32_t durationMs, bool block) {
  m_strText = wxString::FromUTF8(text);
  PushText();
  // Every message restarts the text timer, so an older message's timer never clears a newer text;
  // a duration of 0 or less still arms it for 1 ms.
  m_timers[kTextTimer].StartOnce(std::max<int32_t>(durationMs, 1));
  Show();
  // Painted now because a blocking caller holds the message loop until the pause is over.
  Refresh();
  Update();
  if (block) {
    // The pause gets the duration as given, not the 1 ms minimum.
    m_pause(durationMs);
  }
}

// The bar is there only while something moves: callers reset it with an empty bar between
// transfers, and an empty bar left standing tells the user of a transfer that is not there.
void CInfo::SetProgress(int32_t total, int32_t position) {
  // Forgetting the total makes the next nonzero total set the range again.
  if (total == 0) {
    m_progress->Hide();
    m_nProgressTotal = 0;
    return;
  }
  if (total != m_nProgressTotal) {
    m_progress->SetRange(total);
  }
  m_progress->SetValue(position);
  // Position 0 hides the bar; with total 4096 and position 2048 the bar shows, half full.
  m_progress->Show(position > 0);
  m_nProgressTotal = total;
}

void CInfo::FlashActivity(bool fileTransfer) {
  LightLamp(m_activityLamp, m_bmpGreen, kActivityLampTimer, kActivityLampMs);
  if (fileTransfer) {
    LightLamp(m_transferLamp, m_bmpRed, kTransferLampTimer, kTransferLampMs);
  }
}

void CInfo::ShowWarningSign(bool visible) {
  m_warningSign->Show(visible);
  ApplyTextColour();
}

void CInfo::EnableLogButton(bool enabled) {
  m_logButton->Enable(enabled);
}

// The matching timer is stopped first, so a tick handled directly leaves no tick pending; any id
// other than the two lamp ids clears the text.
void CInfo::HandleTimer(int id) {
  const auto timer = m_timers.find(static_cast<TimerId>(id));
  if (timer != m_timers.end()) {
    timer->second.Stop();
  }
  if (id == kActivityLampTimer) {
    m_activityLamp->SetPicture(m_bmpOff);
  } else if (id == kTransferLampTimer) {
    m_transferLamp->SetPicture(m_bmpOff);
  } else {
    m_strText.clear();
    PushText();
  }
}

void CInfo::SetLogSaving(CXmit& link, Notices& notices, TransferHost& host, std::string logFolder,
                         int languageIndex, LocalTimeSource now) {
  // Only pointers are kept: link, notices and host must outlive the strip or be set again.
  m_link = &link;
  m_notices = &notices;
  m_transferHost = &host;
  m_logFolder = std::move(logFolder);
  m_logLanguage = languageIndex;
  m_logButton->SetToolTip(
      wxString::FromUTF8(GetAddedText(languageIndex, AddedText::kLogButtonTip)));
  m_logTime = std::move(now);
}

// The bar stays full while the user reads where the logs went; after that nothing moves.
void CInfo::OnLogButton(wxCommandEvent&) {
  if (m_link) {
    SaveBoxLogs(*m_link, *this, *m_notices, *m_transferHost, m_logFolder, m_logLanguage, m_logTime);
    // Empties and hides the bar once SaveBoxLogs has returned.
    SetProgress(0, 0);
  }
}

bool CInfo::IsLampLit(ControlId lamp) const {
  // Lit means showing any picture but the off bitmap; any id other than the transfer lamp is taken
  // as the activity lamp.
  const PictureControl* picture = lamp == kIdTransferLamp ? m_transferLamp : m_activityLamp;
  return !picture->Picture().IsSameAs(m_bmpOff);
}

void CInfo::OnTimer(wxTimerEvent& event) {
  HandleTimer(event.GetId());
}

void CInfo::PushText() {
  // SetLabelText shows an "&" as it is instead of taking it as a mnemonic.
  m_text->SetLabelText(m_strText);
}

// The status text is the strip's only text; it turns red for as long as the warning sign
// tells the user not to switch the box off.
void CInfo::ApplyTextColour() {
  m_text->SetForegroundColour(m_warningSign->IsShown() ? kWarningTextColour : kNormalTextColour);
  m_text->Refresh();
}

void CInfo::LightLamp(PictureControl* lamp, const wxBitmap& lit, TimerId timer, int ms) {
  lamp->SetPicture(lit);
  // A transaction blocks the message loop, so the lamp is painted now or not at all.
  lamp->Update();
  m_timers[timer].StartOnce(ms);
}
