#include "app/CLumoxIfaceDlg.h"

#include <wx/stattext.h>

#include "app/ProgramIcon.h"
#include "app/WaitingHelp.h"
#include "app/WindowTitle.h"
#include "lang/Labels.h"
#include "page/CSetting.h"
#include "service/CInfo.h"
#include "service/DialogUnits.h"

namespace {

constexpr int kFirstAttemptMs = 100;

}  // namespace

CLumoxIfaceDlg::CLumoxIfaceDlg(wxWindow* parent, ProgramWide& program, Notices& notices)
    : m_program(program),
      m_notices(notices),
      m_transferHost(notices, program.startup.LanguageIndex),
      m_connectTimer(this, kConnectTimer),
      m_linkWatchTimer(this, kLinkWatchTimer) {
  Create(parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
  // Every dialog unit inside the window follows this font, so the page keeps the
  // proportions it was drawn for and fits a laptop screen.
  SetFont(DialogFont(this));
  // Escape would click a cancel or default button, which this window must not have: a close
  // writes whatever is half typed with the final pass. The dialogs it opens keep theirs.
  SetEscapeId(wxID_NONE);
  const wxRect frame = DialogRect(this, 100, 10, 521, 34);
  SetPosition(frame.GetPosition());
  SetClientSize(frame.GetSize());
  SetIcons(MakeProgramIcons());
  SetTitle(wxString::FromUTF8(WindowTitle(nullptr, program.demo, program.startup.LanguageIndex)));
  m_strip = new CInfo(this);
  m_waitingHelpText = WaitingHelpText(UntriedPorts(program.ports.list()), {}, program.demo,
                                      program.startup.LanguageIndex);
  m_waitingHelp = new wxStaticText(this, kIdWaitingHelp, wxString::FromUTF8(m_waitingHelpText));
  m_helpMargin = ConvertDialogToPixels(wxSize(6, 4));
  const PageSetup setup{{program.startup.ManufacturerMode, program.startup.AdvancedMode},
                        program.startup.LanguageIndex,
                        program.startup.StartFolder};
  m_page = new CSetting(this, program.link, program.identity, notices, *m_strip, setup);
  m_transferHost.SpareWhileDisabled(*m_strip->FindWindow(CInfo::kIdProgress));
  m_page->SetTransferHost(m_transferHost);
  m_strip->LoadStripPictures(program.startup.AdvancedMode, DrawProgramIcon(64));
  program.link.SetStatusStrip(m_strip);
  m_strip->SetLogSaving(program.link, notices, m_transferHost, program.startup.LogFolder,
                        program.startup.LanguageIndex);
  Bind(wxEVT_TIMER, &CLumoxIfaceDlg::OnTimer, this);
  Bind(wxEVT_THREAD, &CLumoxIfaceDlg::OnPortAppeared, this, kIdPortAppeared);
  Bind(wxEVT_CLOSE_WINDOW, &CLumoxIfaceDlg::OnClose, this);
  m_connectTimer.StartOnce(kFirstAttemptMs);
  if (program.watchPorts) {
    m_portWatcher = program.watchPorts(
        [this] { wxQueueEvent(this, new wxThreadEvent(wxEVT_THREAD, kIdPortAppeared)); });
  }
}

// The watcher goes first, so no notice is queued for a window that is going away.
CLumoxIfaceDlg::~CLumoxIfaceDlg() {
  m_portWatcher.reset();
  m_program.link.SetStatusStrip(nullptr);
}

const wxTimer& CLumoxIfaceDlg::Timer(TimerId id) const {
  return id == kConnectTimer ? m_connectTimer : m_linkWatchTimer;
}

void CLumoxIfaceDlg::OnTimer(wxTimerEvent& event) {
  HandleTimer(event.GetId());
}

void CLumoxIfaceDlg::OnClose(wxCloseEvent& event) {
  m_page->FinalPass();
  event.Skip();
}

std::string CLumoxIfaceDlg::Label(int id) const {
  return ::GetLabel(m_program.startup.LanguageIndex, id);
}
