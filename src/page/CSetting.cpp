/*
 * Builds the settings page and connects toolkit events to the shared settings session. The page is
 * also the session's window: it starts and stops the session's one-shot timer and shows or hides
 * itself. Its controls sit in a scrolled body, with the service row's buttons moved below it.
 * Timer ticks go to OnSettingsTimer and control events to the session's change and click handlers.
 * The clock text and icon open the clock dialog through a deferred call, so each burst of requests
 * opens it once.
 */
#include "page/CSetting.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <filesystem>

#include "lang/AddedTexts.h"
#include "link/Identify.h"
#include "page/PageControlIds.h"
#include "page/PageLayout.h"
#include "record/ConfigFileName.h"
#include "service/CRTC.h"
#include "service/DialogUnits.h"

namespace {

// Returns the chosen path in UTF-8, or the empty text when the dialog is not confirmed; saving
// asks before overwriting an existing file.
std::string ChooseWithDialog(wxWindow* parent, const CSetting::FileChoice& choice) {
  const long style = choice.save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN;
  wxFileDialog dialog(parent, wxString::FromUTF8(choice.title), wxString::FromUTF8(choice.folder),
                      "", wxString::FromUTF8(choice.wildcard), style);
  if (dialog.ShowModal() != wxID_OK) {
    return "";
  }
  return dialog.GetPath().utf8_string();
}

}  // namespace

// The panel stays hidden until ShowPage. The controls must exist before BindEvents, which looks up
// the clock text and icon by id.
CSetting::CSetting(wxWindow* parent, CXmit& link, BoxIdentity& identity, Notices& notices,
                   StatusStrip& strip, PageSetup setup)
    : SettingsSession(*this, link, identity, notices, strip, std::move(setup)),
      m_timer(this, kPageTimer) {
  Create(parent, wxID_ANY);
  wxPanel::Hide();
  m_body = new wxScrolled<wxPanel>(this, wxID_ANY);
  // One scroll step is 8 dialog units of height.
  m_body->SetScrollRate(0, ConvertDialogToPixels(wxSize(0, 8)).y);
  CreateControls(Setup().languageIndex);
  // The template's size until the main window gives the page the height its mode shows.
  FitToHeight(ConvertDialogToPixels(wxSize(0, kPageHeightDu)).y);
  // ExchangeConfigFile asks for its path through m_chooseFile, which here opens the toolkit's file
  // dialog.
  m_chooseFile = [this](const FileChoice& choice) { return ChooseWithDialog(this, choice); };
  BindEvents();
  InitPageState();
}

// The service row shows only in manufacturer or advanced mode; otherwise ShownHeight uses the
// short layout height.
bool CSetting::ShowsWholePage() const {
  return Setup().modes.manufacturer || Setup().modes.advanced;
}

int CSetting::ShownHeight() const {
  return ConvertDialogToPixels(wxSize(0, ShowsWholePage() ? kPageHeightDu : kShortLayoutHeightDu))
      .y;
}

// Splits the given height between the body and the service row and returns the page's total width.
// A scroll bar's width is added only when the body is shorter than its content. Example: with no
// mode the row takes 0, so any height below the short layout's pixel height adds the scroll bar.
int CSetting::FitToHeight(int height) {
  const int width = ConvertDialogToPixels(wxSize(kPageWidthDu, 0)).x;
  // Without a mode the service buttons are hidden and the body takes the whole height.
  const int rowHeight =
      ShowsWholePage() ? ConvertDialogToPixels(wxSize(0, kPageHeightDu - kServiceRowTopDu)).y : 0;
  const int bodyHeight = height - rowHeight;
  const int bodyContent = ShownHeight() - rowHeight;
  // A negative metric, which the toolkit gives when it lacks the value, counts as no scroll bar.
  const int scrollBar = bodyHeight < bodyContent
                            ? std::max(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this), 0)
                            : 0;
  wxPanel::SetSize(0, 0, width + scrollBar, height);
  m_body->SetSize(0, 0, width + scrollBar, bodyHeight);
  m_body->SetVirtualSize(width, bodyContent);
  // Every resize leaves the body scrolled to its top.
  m_body->Scroll(0, 0);
  // Controls at or below the row's top keep their offset from it but are placed under the body;
  // controls with id 0 are left where they are.
  for (const PageControl& control : PageLayout()) {
    if (control.box.y >= kServiceRowTopDu && control.id != 0) {
      const wxRect place = DialogRect(this, control.box.x, control.box.y - kServiceRowTopDu,
                                      control.box.width, control.box.height);
      FindWindow(control.id)->Move(place.x, bodyHeight + place.y);
    }
  }
  return width + scrollBar;
}

void CSetting::BindEvents() {
  Bind(wxEVT_TIMER, &CSetting::OnTimer, this);
  Bind(wxEVT_TEXT, [this](wxCommandEvent& event) { OnTextChange(event.GetId()); });
  Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { OnSelectionChange(event.GetId()); });
  Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent& event) { OnClick(event.GetId()); });
  Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) { OnClick(event.GetId()); });
  // Load and Save are sorted out in OnButton; every other button, like each check box and radio
  // button, reaches OnClick.
  Bind(wxEVT_BUTTON, &CSetting::OnButton, this);
  Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { OnTrackBarScroll(); });
  // The slider reports each move while dragging, and the release once the thumb is let go.
  Bind(wxEVT_SCROLL_THUMBRELEASE, [this](wxScrollEvent&) { OnTrackBarRelease(); });
  // A click in the schedule list changes its selection; so do the keys that move it.
  Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { UpdateDeleteButton(); });
  Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { UpdateDeleteButton(); });
  // Bound on the clock text itself, since focus events do not travel up to the parent.
  FindWindow(kClockText)->Bind(wxEVT_SET_FOCUS, &CSetting::OnClockTextFocus, this);
  wxWindow* clockIcon = FindWindow(kClockIcon);
  // A click and a double click both ask; OpenClockDialogSoon lets only the first through until the
  // dialog has run.
  clockIcon->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { OpenClockDialogSoon(); });
  clockIcon->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { OpenClockDialogSoon(); });
}

void CSetting::OnTimer(wxTimerEvent& event) {
  OnSettingsTimer(event.GetId());
}

void CSetting::OnButton(wxCommandEvent& event) {
  if (event.GetId() == kLoadButton || event.GetId() == kSaveButton) {
    ExchangeConfigFile(event.GetId() == kSaveButton);
    return;
  }
  OnClick(event.GetId());
}

// The clock text is never edited: whatever gives it the focus, a click or the tab key,
// sends the focus on to the frequency edit and opens the clock dialog instead. Moving the
// focus first keeps the dialog from opening again when it closes and the focus comes back.
void CSetting::OnClockTextFocus(wxFocusEvent& event) {
  // Skip lets the toolkit finish its own focus handling.
  event.Skip();
  wxWindow* frequency = FindWindow(kFrequencyEdit);
  if (frequency->IsEnabled() && frequency->IsShownOnScreen()) {
    frequency->SetFocus();
  } else {
    // When the frequency edit cannot take the focus, it moves on to the next control instead.
    FindWindow(kClockText)->Navigate();
  }
  OpenClockDialogSoon();
}

// The dialog runs its own event loop; it opens once the toolkit has finished the focus
// change or the click that asked for it, and a second request before then opens nothing.
void CSetting::OpenClockDialogSoon() {
  if (m_clockDialogDue) {
    return;
  }
  m_clockDialogDue = true;
  // The flag is cleared only after EditBoxClock returns, so requests arriving while the dialog is
  // open find it set and open nothing.
  CallAfter([this] {
    EditBoxClock();
    m_clockDialogDue = false;
  });
}

void CSetting::EditBoxClock() {
  // The dialog starts from the session's clock values, narrowed to the dialog's field types.
  const BoxClock start = ClockDialogStart();
  CRTC dialog(this);
  dialog.m_nYear = static_cast<uint16_t>(start.year);
  dialog.m_nMonth = static_cast<uint8_t>(start.month);
  dialog.m_nDay = static_cast<uint8_t>(start.day);
  dialog.m_nHour = static_cast<uint8_t>(start.hour);
  dialog.m_nMinute = static_cast<uint8_t>(start.minute);
  dialog.m_nSecond = static_cast<uint8_t>(start.second);
  dialog.CentreOnParent();
  dialog.ShowModal();
  // Nothing is sent unless the dialog set m_bChanged.
  if (dialog.m_bChanged) {
    SendClockFromDialog({dialog.m_nYear, dialog.m_nMonth, dialog.m_nDay, dialog.m_nHour,
                         dialog.m_nMinute, dialog.m_nSecond});
  }
}

// Creates the config folder if needed, ignoring any failure so the dialog still opens. The filter
// shows the model's config extension, and CompleteConfigFileName adjusts the chosen name for the
// model before saving or loading.
void CSetting::ExchangeConfigFile(bool save) {
  const uint8_t model = ModelCode();
  const std::filesystem::path folder = std::filesystem::path(Setup().startFolder) / "config";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::string extension = ConfigFileExtension(model);
  const FileChoice choice{save,
                          GetAddedText(Setup().languageIndex, save ? AddedText::kSaveConfigTitle
                                                                   : AddedText::kLoadConfigTitle),
                          "Config.|*" + extension, folder.string()};
  const std::string chosen = m_chooseFile(choice);
  // An empty path means the dialog was not confirmed; nothing is loaded or saved.
  if (chosen.empty()) {
    return;
  }
  const std::string path = CompleteConfigFileName(chosen, model);
  if (save) {
    SaveConfigFile(path);
  } else {
    LoadConfigFile(path);
  }
}

void CSetting::ShowPage(bool shown) {
  wxPanel::Show(shown);
}

// One-shot: OnSettingsTimer starts it again after each tick except the final pass.
void CSetting::StartPageTimer(int milliseconds) {
  m_timer.StartOnce(milliseconds);
}

void CSetting::StopPageTimer() {
  m_timer.Stop();
}
