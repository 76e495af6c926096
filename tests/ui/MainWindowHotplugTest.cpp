/*
 * Checks that the main window connects a box as soon as a port it searches for appears, without a
 * timed connection attempt. TimedAttemptsHeld swallows every tick of the window's connect timer
 * while it lives. MainWindowHotplugTest owns the temporary folder, simulated box, program settings
 * and window. The test makes the port, a link to the box's pseudo-terminal, only after the window
 * is already waiting.
 */
#include <gtest/gtest.h>
#include <wx/eventfilter.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/CLumoxIfaceDlg.h"
#include "app/PortSearch.h"
#include "page/CSetting.h"
#include "service/CInfo.h"
#include "sim/BackgroundBox.h"
#include "support/RecordingStatusStrip.h"
#include "support/TempFolder.h"

namespace {

// Swallows every tick of the window's timed connection attempt, so that only a port reported
// by the system can connect a box, however slow the machine.
class TimedAttemptsHeld : public wxEventFilter {
 public:
  // Keeps a reference to the window's connect timer, so the window must outlive the filter; from
  // construction to destruction it sees events bound for every handler.
  explicit TimedAttemptsHeld(const CLumoxIfaceDlg& window)
      : m_timer(window.Timer(CLumoxIfaceDlg::kConnectTimer)) {
    wxEvtHandler::AddFilter(this);
  }
  ~TimedAttemptsHeld() override { wxEvtHandler::RemoveFilter(this); }

  int FilterEvent(wxEvent& event) override {
    auto* tick = dynamic_cast<wxTimerEvent*>(&event);
    // Ticks are matched by timer identity, so the link watch and every other timer pass through.
    if (tick && &tick->GetTimer() == &m_timer) {
      // Counted so that a failing wait can report how many attempts were held back.
      ++held;
      return Event_Ignore;
    }
    return Event_Skip;
  }

  int held = 0;

 private:
  const wxTimer& m_timer;
};

class MainWindowHotplugTest : public testing::Test {
 protected:
  // The window goes first, before the box, folder and settings it was built from.
  ~MainWindowHotplugTest() override { m_window.reset(); }

  wxString StripText() {
    return static_cast<wxStaticText*>(m_window->Strip().FindWindow(CInfo::kIdText))->GetLabelText();
  }
  // Runs the event loop until the page shows, within a generous limit.
  bool WaitForPage() {
    // wxYield lets timers and port notices run; the short sleep keeps the loop from spinning.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!m_window->Page().IsShown() && std::chrono::steady_clock::now() < limit) {
      wxYield();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return m_window->Page().IsShown();
  }

  TempFolder m_folder;
  BackgroundBox m_box;
  ProgramWide m_program;
  RecordingNotices m_notices;
  std::unique_ptr<CLumoxIfaceDlg> m_window;
};

TEST_F(MainWindowHotplugTest, APortMadeWhileTheWindowWaitsIsConnectedWithoutATimedAttempt) {
  ASSERT_TRUE(m_box.Start({}));
  const std::filesystem::path port = m_folder.Path() / "box";
  // The search names a path inside the temporary folder that does not exist yet.
  SearchPorts(m_program, {port.string()});
  m_window = std::make_unique<CLumoxIfaceDlg>(nullptr, m_program, m_notices);
  TimedAttemptsHeld held(*m_window);
  m_window->Show();
  // A direct call, not a timer event, so the filter does not see it; it finds no port and leaves
  // the window waiting.
  m_window->HandleTimer(CLumoxIfaceDlg::kConnectTimer);
  ASSERT_FALSE(m_window->Page().IsShown());
  EXPECT_EQ(StripText(), "Waiting connection...");

  // The link makes the port appear under the searched name; with timed ticks held, only the
  // system's report of it can connect the box.
  std::filesystem::create_symlink(m_box.Path(), port);
  ASSERT_TRUE(WaitForPage()) << held.held << " timed attempts held back";
  EXPECT_TRUE(m_window->Page().PageActive());
  EXPECT_EQ(StripText(), "Hardware connected");
  EXPECT_TRUE(m_window->Timer(CLumoxIfaceDlg::kLinkWatchTimer).IsRunning());
  EXPECT_FALSE(m_window->Timer(CLumoxIfaceDlg::kConnectTimer).IsRunning());
}

}  // namespace
