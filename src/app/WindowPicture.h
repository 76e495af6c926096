#pragma once

#include <wx/event.h>
#include <wx/timer.h>

#include <string>

class CLumoxIfaceDlg;

// Saves what the window's client area shows on screen as a PNG; false when it could not.
bool SaveWindowPicture(wxWindow& window, const std::string& path);

// For documentation pictures: once the window shows the settings page and the strip has
// settled, saves the window's picture and closes it.
class CPictureWhenConnected : public wxEvtHandler {
 public:
  CPictureWhenConnected(CLumoxIfaceDlg& window, std::string path);

  // Whether a picture was saved before the window closed.
  bool Saved() const { return m_bSaved; }

 private:
  void OnTimer(wxTimerEvent& event);

  CLumoxIfaceDlg& m_window;
  std::string m_strPath;
  wxTimer m_timer;
  int m_nSettleTicks;
  bool m_bSaved = false;
};
