#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/PermissionHint.h"
#include "app/ProgramWide.h"
#include "app/WindowTransferHost.h"

class CInfo;
class CSetting;
class Notices;
class PartsDisabler;

// The configurator's only top-level window: the settings page above the status strip. It
// owns the connection cycle on two one-shot timers: while no box is connected, timer 1 tries
// to connect once a second; while one is, timer 2 watches the link's failure latch and drops
// the connection when a transaction has failed.
class CLumoxIfaceDlg : public wxDialog {
 public:
  enum TimerId { kConnectTimer = 1, kLinkWatchTimer = 2 };

  // program and notices outlive the window.
  CLumoxIfaceDlg(wxWindow* parent, ProgramWide& program, Notices& notices);
  ~CLumoxIfaceDlg() override;

  // What a tick of timer id does; the timer that fired is stopped first.
  void HandleTimer(int id);
  // One connection attempt; true when a box is connected and the settings page started.
  bool TryConnect();
  // Places the page (or none) above the strip, fits the window to them and sets the title.
  void LayOutPages(CSetting* page);
  // The page's final write, before the connection or the window goes away.
  void StopSettingsPage();

  CSetting& Page() { return *m_page; }
  CInfo& Strip() { return *m_strip; }
  const wxTimer& Timer(TimerId id) const;

  // Connection attempts left while a restarting box must not be switched off; the firmware
  // upgrade sets it.
  int32_t m_nRestartWait = 0;

 protected:
  void DoEnable(bool enable) override;

 private:
  void OnTimer(wxTimerEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnCharHook(wxKeyEvent& event);
  void ShowAttemptStatus();
  void ShowPermissionHint(const std::vector<PortProblem>& problems);
  void DropConnection();
  // Pixels the screen leaves for the page above a strip of stripHeight.
  int ScreenRoomForPage(int stripHeight) const;
  void StartPage(bool firstRead);
  // The image step of a connection attempt; true when the attempt may go on.
  bool UpgradeConnectedBox();
  std::string Label(int id) const;

  ProgramWide& m_program;
  Notices& m_notices;
  WindowTransferHost m_transferHost;
  CSetting* m_page;
  CInfo* m_strip;
  wxTimer m_connectTimer;
  wxTimer m_linkWatchTimer;
  PermissionHints m_permissionHints;
  int m_nHintAttemptsLeft = 0;  // attempts that leave a permission hint standing
  int m_nReadRetryTicks = 0;    // link watch ticks until the next configuration read; 0: none
  std::unique_ptr<PartsDisabler> m_disabledParts;  // while the window is disabled
};
