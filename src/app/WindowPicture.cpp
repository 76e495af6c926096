#include "app/WindowPicture.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>

#include "app/CLumoxIfaceDlg.h"
#include "page/CSetting.h"

namespace {

constexpr int kCheckMs = 200;
// After the page appears: time for the lamps to go dark and the window to be repainted.
constexpr int kSettleTicks = 5;

}  // namespace

bool SaveWindowPicture(wxWindow& window, const std::string& path) {
  window.Update();
  const wxSize size = window.GetClientSize();
  const wxPoint origin = window.ClientToScreen(wxPoint(0, 0));
  wxBitmap picture(size);
  wxMemoryDC memory(picture);
  wxScreenDC screen;
  if (!memory.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y)) {
    return false;
  }
  memory.SelectObject(wxNullBitmap);
  // The file's extension names its format, among those this build of the toolkit can write
  // (PNG on Linux; BMP on Windows, whose build leaves the image libraries out).
  static const bool handlersAdded = (wxInitAllImageHandlers(), true);
  (void)handlersAdded;
  return picture.ConvertToImage().SaveFile(wxString::FromUTF8(path));
}

WindowPicture::WindowPicture(CLumoxIfaceDlg& window, std::string path)
    : m_window(window), m_path(std::move(path)), m_timer(this), m_settleTicks(kSettleTicks) {
  Bind(wxEVT_TIMER, &WindowPicture::OnTimer, this);
  m_timer.Start(kCheckMs);
}

void WindowPicture::OnTimer(wxTimerEvent&) {
  if (!m_window.Page().IsShown() || --m_settleTicks > 0) {
    return;
  }
  m_timer.Stop();
  m_saved = SaveWindowPicture(m_window, m_path);
  m_window.Close();
}
