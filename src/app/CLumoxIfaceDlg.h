#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/PermissionHint.h"
#include "app/ProgramWide.h"
#include "app/WindowTransferHost.h"
#include "service/UpgradeRun.h"

class CInfo;
class CSetting;
class Notices;
class wxStaticText;

// The configurator's only top-level window: the settings page above the status strip. It
// owns the connection cycle on two one-shot timers: while no box is connected, timer 1 tries
// to connect once a second; while one is, timer 2 watches the link's failure latch and drops
// the connection when a transaction has failed. While waiting, a port that the system reports
// as new starts an attempt at once, and a help text under the strip tells the user what to do.
// A box restarting after an upgrade is awaited alone, on its port, so that no other box is
// taken for it. Escape never closes it: the final write would send a half-typed value.
class CLumoxIfaceDlg : public wxDialog {
 public:
  enum TimerId { kConnectTimer = 1, kLinkWatchTimer = 2 };
  static constexpr int kIdWaitingHelp = 1200;
  // The id of the thread event that tells the window a port may have appeared.
  static constexpr int kIdPortAppeared = 1201;

  // program and notices outlive the window.
  CLumoxIfaceDlg(wxWindow* parent, ProgramWide& program, Notices& notices);
  ~CLumoxIfaceDlg() override;

  // What a tick of timer id does; the timer that fired is stopped first.
  void HandleTimer(int id);
  // One connection attempt; true when a box is connected and the settings page started.
  bool TryConnect();
  // Places the page (or none) above the strip, fits the window to them and sets the title.
  void LayOutPages(CSetting* page);

  CSetting& Page() { return *m_page; }
  CInfo& Strip() { return *m_strip; }
  const wxTimer& Timer(TimerId id) const;

  // Connection attempts left while a restarting box must not be switched off; the firmware
  // upgrade sets it.
  int32_t m_nRestartWait = 0;

 protected:
 private:
  void OnTimer(wxTimerEvent& event);
  void OnPortAppeared(wxThreadEvent& event);
  // An attempt now; the next timed one follows a second later unless a box connected.
  void AttemptConnection();
  void OnClose(wxCloseEvent& event);
  void ShowAttemptStatus();
  // text, followed by what the page says of a write the box did not confirm, if any.
  std::string WithUnconfirmedWrite(const std::string& text) const;
  void ShowPermissionHint(const std::vector<PortProblem>& problems);
  void DropConnection();
  // The window without the page, with the help under the strip unless a box is at hand.
  void ShowBoxAtHand(bool atHand);
  // Whether the box just found may go on to the image step: any box while none is awaited,
  // else only the awaited one, which ends the wait.
  bool TakeFoundBox(const std::string& port);
  // The awaited box did not come back in time: the user is told and the search resumes.
  void GiveUpAwaitedBox();
  // Where the window, frame included, must lie: the display's work area, at most the size of
  // a laptop screen less its panel.
  wxRect WindowRoom() const;
  // Frame and caption around the client area, as the desktop drew them or as assumed.
  wxSize FrameSize() const;
  void KeepInside(const wxRect& room, const wxSize& outer);
  void UpdateWaitingHelp(const std::vector<std::string>& candidates,
                         const std::vector<PortProblem>& problems);
  void StartPage(bool firstRead);
  // The image step of a connection attempt with the box on port; true when the attempt may
  // go on.
  bool UpgradeConnectedBox(const std::string& port);
  std::string Label(int id) const;

  ProgramWide& m_program;
  Notices& m_notices;
  WindowTransferHost m_transferHost;
  UpgradeRun m_upgradeRun;  // which images went to which box while the window is open
  CSetting* m_page;
  CInfo* m_strip;
  wxStaticText* m_waitingHelp;
  std::string m_waitingHelpText;
  wxSize m_helpMargin;
  wxTimer m_connectTimer;
  wxTimer m_linkWatchTimer;
  std::unique_ptr<PortWatcher> m_portWatcher;  // posts kIdPortAppeared from its own thread
  PermissionHints m_permissionHints;
  int m_hintAttemptsLeft = 0;  // attempts that leave a permission hint standing
  int m_readRetryTicks = 0;    // link watch ticks until the next configuration read; 0: none
  bool m_boxAtHand = false;    // a box identified itself: the help has nothing to say
  // A box of this model restarts on this port after an image was written to it.
  struct AwaitedBox {
    std::string port;
    uint8_t model;
  };
  std::optional<AwaitedBox> m_awaitedBox;
};
