#pragma once

#include <wx/event.h>
#include <wx/timer.h>

#include <string>

class CLumoxIfaceDlg;

// Saves what the window's client area shows on screen as a PNG; false when it could not.
bool SaveWindowPicture(wxWindow& window, const std::string& path);

// For documentation pictures: once the window shows the settings page and the strip has
// settled, saves the window's picture and closes it.
class WindowPicture : public wxEvtHandler {
 public:
  WindowPicture(CLumoxIfaceDlg& window, std::string path);

  // Whether a picture was saved before the window closed.
  bool Saved() const { return m_saved; }

 private:
  void OnTimer(wxTimerEvent& event);

  CLumoxIfaceDlg& m_window;
  std::string m_path;
  wxTimer m_timer;
  int m_settleTicks;
  bool m_saved = false;
};
