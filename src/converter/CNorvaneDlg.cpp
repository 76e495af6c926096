#include "converter/CNorvaneDlg.h"

#include <wx/msgdlg.h>

#include <algorithm>

#include "converter/BitRate.h"
#include "converter/DestinationCheck.h"
#include "converter/FfmpegLookup.h"
#include "converter/FormCheck.h"
#include "converter/NorvaneIcon.h"
#include "converter/NorvaneTexts.h"
#include "converter/NorvaneVersion.h"
#include "converter/ProposedDestination.h"

namespace {

constexpr int kFirstFormCheckMs = 100;
constexpr int kFormCheckPeriodMs = 250;
constexpr const char* kMakersMark = "by Norvane Works";

std::string Utf8Of(const wxString& text) {
  return std::string(text.utf8_str());
}

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CNorvaneDlg, wxDialog)
  EVT_BUTTON(kIdBrowseSource, CNorvaneDlg::OnBrowseSource)
  EVT_BUTTON(kIdBrowseDestination, CNorvaneDlg::OnBrowseDestination)
  EVT_BUTTON(kIdConvert, CNorvaneDlg::OnConvert)
  EVT_BUTTON(kIdStop, CNorvaneDlg::OnStop)
  EVT_BUTTON(kIdQuit, CNorvaneDlg::OnQuit)
  EVT_CLOSE(CNorvaneDlg::OnClose)
  EVT_TIMER(wxID_ANY, CNorvaneDlg::OnTimer)
wxEND_EVENT_TABLE()
    // clang-format on

    CNorvaneDlg::CNorvaneDlg(wxWindow* parent, std::string startDir, PathChooser choosePath)
    : wxDialog(parent, wxID_ANY, "Norvane", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      m_strStartDir(std::move(startDir)),
      m_choosePath(std::move(choosePath)),
      m_controls(CreateNorvaneControls(*this)),
      m_follower(*this) {
  for (size_t id = 0; id < m_timers.size(); ++id) {
    m_timers[id].SetOwner(this, static_cast<int>(id));
  }
  // A stray Escape, meant for a list or a question just closed, would end the program.
  SetEscapeId(wxID_NONE);
  SetIcons(MakeNorvaneIcons());
  SetTitle(wxString::FromUTF8("Norvane " + NorvaneVersionText() + " " + kMakersMark));
  ArmTimer(kFormCheckTimer, kFirstFormCheckMs);
  CentreOnScreen();
}

CNorvaneDlg::~CNorvaneDlg() {
  StopJob();
}

void CNorvaneDlg::OpenSource(const std::string& path) {
  m_controls.source->SetValue(wxString::FromUTF8(path));
  m_controls.destination->SetValue(wxString::FromUTF8(ProposedDestination(path)));
}

void CNorvaneDlg::AppendLog(const wxString& text, bool lineBreak) {
  wxTextCtrl* view = m_controls.logView;
  view->SetDefaultStyle(wxTextAttr(*wxWHITE, *wxBLACK));
  view->WriteText(text);
  if (lineBreak) {
    view->WriteText("\n");
  }
  view->SetFocus();
  view->SetInsertionPointEnd();
  view->ShowPosition(view->GetLastPosition());
}

void CNorvaneDlg::HandleTimer(int id) {
  if (id < 0 || static_cast<size_t>(id) >= m_timers.size()) {
    return;
  }
  m_timers[static_cast<size_t>(id)].Stop();
  if (id == kFormCheckTimer) {
    CheckForm();
    return;
  }
  // A log tick armed before a stop finds no job, and must not take CONVERT and QUIT away.
  if (!m_follower.IsFollowing()) {
    return;
  }
  if (id == kLogOpenTimer) {
    SetJobButtonsEnabled(false);
  }
  m_follower.OnTimer(id);
  // The form check gives CONVERT and QUIT back a little later; STOP has nothing left to stop.
  if (!m_follower.IsFollowing()) {
    m_controls.stop->Disable();
  }
}

std::optional<int> CNorvaneDlg::ArmedTimerDelay(int id) const {
  const wxTimer& timer = m_timers.at(static_cast<size_t>(id));
  return timer.IsRunning() ? std::optional<int>(timer.GetInterval()) : std::nullopt;
}

void CNorvaneDlg::OnTimer(wxTimerEvent& event) {
  HandleTimer(event.GetId());
}

void CNorvaneDlg::CheckForm() {
  m_controls.quit->Enable();
  m_controls.convert->Enable(IsFormComplete(Utf8Of(m_controls.source->GetValue()),
                                            Utf8Of(m_controls.destination->GetValue())));
  ArmTimer(kFormCheckTimer, kFormCheckPeriodMs);
}

void CNorvaneDlg::SetJobButtonsEnabled(bool enabled) {
  m_controls.convert->Enable(enabled);
  m_controls.quit->Enable(enabled);
  m_controls.stop->Enable(!enabled);
  // The form check would enable them again.
  if (!enabled) {
    m_timers[kFormCheckTimer].Stop();
  }
}

void CNorvaneDlg::OnConvert(wxCommandEvent&) {
  if (m_follower.IsFollowing()) {
    return;
  }
  const std::optional<int> bitRate =
      ChooseBitRate(m_controls.bitRate->GetSelection(), Utf8Of(m_controls.bitRate->GetValue()));
  if (!bitRate) {
    ShowMessage(UnknownBitRateMessage(Utf8Of(m_controls.bitRate->GetValue())));
    return;
  }
  const JobRequest request{Utf8Of(m_controls.source->GetValue()),
                           Utf8Of(m_controls.destination->GetValue()), *bitRate, m_strStartDir,
                           SearchPathOfEnvironment()};
  const JobPlace place = ResolveJobPlace(request.source, request.destination, m_strStartDir);
  const DestinationState destination = CheckDestination(request.source, place);
  if (const std::string refusal = RefusalMessage(destination, place); !refusal.empty()) {
    ShowMessage(refusal);
    return;
  }
  if (destination == DestinationState::Taken &&
      !Agrees(wxString(kReplaceDestinationQuestion) + "\n" +
              wxString::FromUTF8(place.destination))) {
    return;
  }
  std::optional<StartedJob> job = StartConversion(request, *this);
  if (!job) {
    return;
  }
  // At once rather than on the first log-open tick: a second press in between would start a
  // second ffmpeg on the same files.
  SetJobButtonsEnabled(false);
  m_follower.Begin(std::move(*job));
}

void CNorvaneDlg::OnStop(wxCommandEvent&) {
  StopJob();
}

void CNorvaneDlg::StopJob() {
  m_follower.Stop();
  m_controls.stop->Disable();
}

void CNorvaneDlg::OnQuit(wxCommandEvent&) {
  Close();
}

void CNorvaneDlg::OnClose(wxCloseEvent& event) {
  if (m_follower.IsFollowing()) {
    if (event.CanVeto() && !Agrees(kStopAndCloseQuestion)) {
      event.Veto();
      return;
    }
    StopJob();
  }
  if (IsModal()) {
    EndModal(wxID_CANCEL);
  } else {
    Hide();
  }
}

bool CNorvaneDlg::Agrees(const wxString& question) {
  // The framework's own dialog: its buttons are ordinary windows on every platform.
  wxGenericMessageDialog dialog(this, question, kQuestionTitle,
                                wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
  // Left to itself, the dialog takes Escape for its affirmative answer, Yes.
  dialog.SetEscapeId(wxID_NO);
  return dialog.ShowModal() == wxID_YES;
}

void CNorvaneDlg::OnBrowseSource(wxCommandEvent&) {
  Browse(BrowseTarget::Source, m_controls.source);
}

void CNorvaneDlg::OnBrowseDestination(wxCommandEvent&) {
  Browse(BrowseTarget::Destination, m_controls.destination);
}

void CNorvaneDlg::Browse(BrowseTarget target, wxTextCtrl* box) {
  const std::unique_ptr<wxFileDialog> dialog = MakeBrowseDialog(this, target);
  const wxString chosen = m_choosePath(*dialog);
  if (chosen.empty()) {
    return;
  }
  box->SetValue(target == BrowseTarget::Destination
                    ? wxString::FromUTF8(CompleteDestination(Utf8Of(chosen)))
                    : chosen);
}

void CNorvaneDlg::ShowLogText(const std::string& text) {
  AppendLog(wxString::FromUTF8(text), false);
}

void CNorvaneDlg::ShowMessage(const std::string& text) {
  AppendLog(wxString::FromUTF8(text), true);
}

void CNorvaneDlg::ClearLog() {
  m_controls.logView->Clear();
}

void CNorvaneDlg::SetStatusLine(const std::string& text) {
  m_controls.statusLine->SetLabelText(wxString::FromUTF8(text));
}

void CNorvaneDlg::SetProgressRange(int seconds) {
  m_controls.progress->SetRange(std::max(seconds, 0));
}

void CNorvaneDlg::SetProgressPosition(int seconds) {
  // ffmpeg's last time= often passes the duration by a frame; the bar refuses values past
  // its range.
  m_controls.progress->SetValue(std::clamp(seconds, 0, m_controls.progress->GetRange()));
}

void CNorvaneDlg::FillProgress() {
  wxGauge* bar = m_controls.progress;
  // A range of 0, from a source shorter than a second or of unknown length, shows no share.
  bar->SetRange(std::max(bar->GetRange(), 1));
  bar->SetValue(bar->GetRange());
}

void CNorvaneDlg::ArmTimer(int id, int ms) {
  m_timers[static_cast<size_t>(id)].StartOnce(ms);
}
