// How the main window fits itself around the settings page and the status strip.
#include <wx/display.h>
#include <wx/stattext.h>

#include <algorithm>

#include "app/CLumoxIfaceDlg.h"
#include "app/WaitingHelp.h"
#include "app/WindowTitle.h"
#include "page/CSetting.h"
#include "service/CInfo.h"

namespace {

// The window, frame and caption included, fits a 1366 x 768 laptop screen less a 40-pixel
// panel, or the display's work area when that is smaller. A larger screen gets the same
// window, so the layout does not depend on the display it runs on. Both sizes are in the
// display's own scale (FromDIP): at 150 % the page and its fonts take half as many pixels
// again, and so may the window, up to the work area.
constexpr int kLargestWindowWidth = 1366;
constexpr int kLargestWindowHeight = 728;
// Room kept for the frame and caption while the desktop has not told their size (or draws
// none); enough for the usual title bars.
constexpr int kAssumedFrameHeight = 40;

}  // namespace

wxRect CLumoxIfaceDlg::WindowRoom() const {
  const int display = wxDisplay::GetFromWindow(this);
  const wxRect work = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
  const wxSize largest = FromDIP(wxSize(kLargestWindowWidth, kLargestWindowHeight));
  return wxRect(work.x, work.y, std::min(work.width, largest.x), std::min(work.height, largest.y));
}

wxSize CLumoxIfaceDlg::FrameSize() const {
  const wxSize frame = GetSize() - GetClientSize();
  // A scaled desktop's frame reaches the toolkit in whole scaled pixels, so up to a screen
  // pixel a side may go uncounted (seen at 200 %): a pixel more a side keeps it in the room.
  const int rounding = GetContentScaleFactor() > 1 ? 2 : 0;
  return wxSize(frame.x, frame.y > 0 ? frame.y : FromDIP(kAssumedFrameHeight)) +
         wxSize(rounding, rounding);
}

void CLumoxIfaceDlg::LayOutPages(CSetting* page) {
  const BoxIdentity* connectedBox = nullptr;
  const wxSize stripSize = m_strip->GetClientSize();
  const wxRect room = WindowRoom();
  const wxSize frame = FrameSize();
  int y = 0;
  // The strip's own width, not the window's: a width taken from the window would keep
  // whatever a scroll bar once added.
  int width = stripSize.x;
  if (page) {
    connectedBox = &m_program.identity;
    // Without either mode the page is cut at its short-layout frame, hiding its lower part.
    y = std::min(page->ShownHeight(), room.height - frame.y - stripSize.y);
    width = std::max(width, page->FitToHeight(y));
  } else {
    m_page->Hide();
  }
  m_strip->SetSize(0, y, stripSize.x, stripSize.y);
  m_strip->Show();
  int height = y + stripSize.y;
  // The help is about finding a box; it would mislead while one is connected or written to.
  const bool help = !page && !m_boxAtHand;
  m_waitingHelp->Show(help);
  if (help) {
    m_waitingHelp->SetLabelText(wxString::FromUTF8(m_waitingHelpText));
    m_waitingHelp->Wrap(stripSize.x - 2 * m_helpMargin.x);
    m_waitingHelp->Move(m_helpMargin.x, height + m_helpMargin.y);
    height += m_waitingHelp->GetSize().y + 2 * m_helpMargin.y;
  }
  // The desktop adds the frame and caption around the client area itself.
  SetClientSize(width, height);
  KeepInside(room, wxSize(width, height) + frame);
  SetTitle(wxString::FromUTF8(
      WindowTitle(connectedBox, m_program.demo, m_program.startup.LanguageIndex)));
}

// A window placed near the top of the screen would push its foot, the strip, under the
// panel; it moves up or left just enough to lie inside the room.
void CLumoxIfaceDlg::KeepInside(const wxRect& room, const wxSize& outer) {
  const wxPoint at = GetPosition();
  const int x = std::max(room.x, std::min(at.x, room.GetRight() + 1 - outer.x));
  const int y = std::max(room.y, std::min(at.y, room.GetBottom() + 1 - outer.y));
  if (x != at.x || y != at.y) {
    Move(x, y);
  }
}

void CLumoxIfaceDlg::UpdateWaitingHelp(const std::vector<std::string>& candidates,
                                       const std::vector<PortProblem>& problems) {
  const std::string text =
      WaitingHelpText(ExplainPorts(candidates, problems, m_program.startup.LanguageIndex), problems,
                      m_program.demo, m_program.startup.LanguageIndex);
  if (text != m_waitingHelpText) {
    m_waitingHelpText = text;
    LayOutPages(nullptr);
  }
}
