#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "ConnectWithinAttempts.h"
#include "ModalDriver.h"
#include "app/CLumoxIfaceDlg.h"
#include "app/WaitingHelp.h"
#include "page/CSetting.h"
#include "page/PageControlIds.h"
#include "service/CInfo.h"
#include "service/CRTC.h"
#include "sim/BackgroundBox.h"
#include "support/ChildProcess.h"
#include "support/RecordingStatusStrip.h"
#include "support/TempFolder.h"
#include "support/Transcript.h"

namespace {

using Codes = std::vector<std::string>;
constexpr const char* kTitle = "Velmora 5.1 by the Velmora team";

class MainWindowTest : public testing::Test {
 protected:
  MainWindowTest() {
    m_program.ports.list = [] { return std::vector<std::string>{}; };
  }
  // The window goes before the link it has given its strip to.
  ~MainWindowTest() override { m_window.reset(); }

  void StartBox(SimOptions options = {}) {
    options.transcriptPath = TranscriptPath().string();
    ASSERT_TRUE(m_box.Start(options));
    m_program.ports.list = [path = m_box.Path()] { return std::vector<std::string>{path}; };
  }
  void OpenWindow() {
    m_window = std::make_unique<CLumoxIfaceDlg>(nullptr, m_program, m_notices);
    m_window->Show();
  }
  void Tick(CLumoxIfaceDlg::TimerId id) { m_window->HandleTimer(id); }
  void Unplug(bool unplugged) { m_box.Box().SetUnplugged(unplugged); }

  std::filesystem::path TranscriptPath() const { return m_folder.Path() / "transcript.txt"; }
  CSetting& Page() { return m_window->Page(); }
  CInfo& Strip() { return m_window->Strip(); }
  wxString StripText() {
    return static_cast<wxStaticText*>(Strip().FindWindow(CInfo::kIdText))->GetLabelText();
  }
  int StripTextMs() { return Strip().Timer(CInfo::kTextTimer).GetInterval(); }
  bool WarningSignShown() { return Strip().FindWindow(CInfo::kIdWarningSign)->IsShown(); }
  wxStaticText& WaitingHelp() {
    return *static_cast<wxStaticText*>(m_window->FindWindow(CLumoxIfaceDlg::kIdWaitingHelp));
  }
  int StripHeight() { return Strip().ConvertDialogToPixels(wxSize(521, 41)).y; }
  int PageHeight(int dialogUnits) {
    return Page().ConvertDialogToPixels(wxSize(520, dialogUnits)).y;
  }
  void ExpectArmed(CLumoxIfaceDlg::TimerId id, int ms) {
    const CLumoxIfaceDlg::TimerId other = id == CLumoxIfaceDlg::kConnectTimer
                                              ? CLumoxIfaceDlg::kLinkWatchTimer
                                              : CLumoxIfaceDlg::kConnectTimer;
    EXPECT_TRUE(m_window->Timer(id).IsRunning());
    EXPECT_EQ(m_window->Timer(id).GetInterval(), ms);
    EXPECT_FALSE(m_window->Timer(other).IsRunning());
  }
  // The window without its page: the strip, and below it the help, whole.
  void ExpectStripAndHelpOnly() {
    EXPECT_FALSE(Page().IsShown());
    EXPECT_EQ(Strip().GetPosition(), wxPoint(0, 0));
    ASSERT_TRUE(WaitingHelp().IsShown());
    const wxRect help = WaitingHelp().GetRect();
    EXPECT_GE(help.GetTop(), StripHeight());
    EXPECT_GE(help.height, WaitingHelp().GetBestSize().y);
    EXPECT_EQ(m_window->GetClientSize().y, help.GetBottom() + 1 + help.GetTop() - StripHeight());
    EXPECT_LE(help.GetRight(), m_window->GetClientSize().x);
  }
  void ExpectWaitingWithoutPage() {
    EXPECT_EQ(StripText(), "Waiting connection...");
    EXPECT_EQ(StripTextMs(), 2000);
    ExpectStripAndHelpOnly();
    EXPECT_EQ(m_window->GetTitle(), kTitle);
  }

  TempFolder m_folder;
  BackgroundBox m_box;
  ProgramWide m_program;
  RecordingNotices m_notices;
  std::unique_ptr<CLumoxIfaceDlg> m_window;
};

TEST_F(MainWindowTest, WithoutBoxAttemptsFirstAfter100MsThenEverySecond) {
  OpenWindow();
  ExpectArmed(CLumoxIfaceDlg::kConnectTimer, 100);
  EXPECT_FALSE(Page().IsShown());
  for (int attempt = 0; attempt < 3; ++attempt) {
    SCOPED_TRACE(attempt);
    Tick(CLumoxIfaceDlg::kConnectTimer);
    ExpectArmed(CLumoxIfaceDlg::kConnectTimer, 1000);
    ExpectWaitingWithoutPage();
    EXPECT_FALSE(WarningSignShown());
  }
}

TEST_F(MainWindowTest, BoxThatStartsAnsweringIsConnectedAndWatched) {
  StartBox();
  Unplug(true);
  OpenWindow();
  Tick(CLumoxIfaceDlg::kConnectTimer);
  ExpectWaitingWithoutPage();

  Unplug(false);
  Tick(CLumoxIfaceDlg::kConnectTimer);
  EXPECT_TRUE(Page().IsShown());
  EXPECT_FALSE(WaitingHelp().IsShown());
  EXPECT_TRUE(Page().PageActive());
  EXPECT_EQ(StripText(), "Hardware connected");
  EXPECT_EQ(StripTextMs(), 1000000);
  EXPECT_EQ(m_window->GetTitle(), std::string(kTitle) + " (12.3)");
  ExpectArmed(CLumoxIfaceDlg::kLinkWatchTimer, 1000);

  Tick(CLumoxIfaceDlg::kLinkWatchTimer);
  ExpectArmed(CLumoxIfaceDlg::kLinkWatchTimer, 100);
  EXPECT_TRUE(Page().IsShown());
}

// The transcript's codes from line `from` on, once they end with `tail`, or after a minute.
// The box's thread writes a request when it reads it, which on a loaded machine may come
// after the link has stopped waiting for the reply.
Codes CodesOnceTheyEndWith(const std::filesystem::path& transcript, size_t from,
                           const Codes& tail) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  for (;;) {
    Codes codes = TranscriptCodes(transcript);
    codes.erase(codes.begin(), codes.begin() + static_cast<long>(std::min(from, codes.size())));
    const bool ended =
        codes.size() >= tail.size() &&
        std::equal(tail.begin(), tail.end(), codes.end() - static_cast<long>(tail.size()));
    if (ended || std::chrono::steady_clock::now() > limit) {
      return codes;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// The page's keep-alive fails on a silent box; the link watch then drops the connection
// after the page's final pass (whose write and read-back fail too) and attempts resume.
TEST_F(MainWindowTest, BoxThatStopsAnsweringIsDroppedAfterFinalPass) {
  StartBox();
  OpenWindow();
  ConnectWithinAttempts(*m_window);
  ASSERT_TRUE(Page().IsShown());
  const Codes connection = TranscriptCodes(TranscriptPath());
  ASSERT_FALSE(connection.empty());

  Unplug(true);
  Page().OnSettingsTimer(CSetting::kPageTimer);
  Tick(CLumoxIfaceDlg::kLinkWatchTimer);
  // Model 142 holds "Play/Rec USB" on, so the page's tick polls the status (0x40).
  const Codes finalPass{"40", "40", "50", "50", "70", "70"};
  Codes sinceUnplug = CodesOnceTheyEndWith(TranscriptPath(), connection.size(), finalPass);
  // A connection reply that came after its attempt's time-out still answered the retry; the
  // retried request, read by the box after it, may come first.
  if (sinceUnplug.size() == finalPass.size() + 1 && sinceUnplug.front() == connection.back()) {
    sinceUnplug.erase(sinceUnplug.begin());
  }
  EXPECT_EQ(sinceUnplug, finalPass);
  EXPECT_FALSE(Page().IsShown());
  EXPECT_FALSE(Page().PageActive());
  EXPECT_FALSE(Page().PageTimer().IsRunning());
  EXPECT_FALSE(m_program.link.HasPort());
  ExpectStripAndHelpOnly();
  EXPECT_EQ(m_window->GetTitle(), kTitle);
  ExpectArmed(CLumoxIfaceDlg::kConnectTimer, 100);

  // The final pass's write never reached the box: the waiting window keeps saying so.
  Tick(CLumoxIfaceDlg::kConnectTimer);
  EXPECT_EQ(StripText(),
            "Waiting connection... Write failed (the last write before the link closed): the box "
            "did not get it.");
  EXPECT_EQ(StripTextMs(), 2000);
  ExpectStripAndHelpOnly();

  // Back on the box, the page shows the box's values: the lost write is still said, until a
  // write is confirmed.
  Unplug(false);
  ConnectWithinAttempts(*m_window);
  EXPECT_TRUE(Page().IsShown());
  EXPECT_EQ(StripText(),
            "Hardware connected. Write failed (the last write before the link closed): the box "
            "did not get it.");
  EXPECT_EQ(StripTextMs(), kWriteNotConfirmedMs);
  Page().SetChangeCountdownForTest(1);
  Page().OnSettingsTimer(CSetting::kPageTimer);
  EXPECT_EQ(StripText(), "Written to the box.");
  // The final pass of a link dropped on a box that still answers is confirmed.
  m_program.link.m_bLinkFailed = true;
  Tick(CLumoxIfaceDlg::kLinkWatchTimer);
  ASSERT_FALSE(Page().IsShown());
  ConnectWithinAttempts(*m_window);
  EXPECT_TRUE(Page().IsShown());
  EXPECT_EQ(StripText(), "Hardware connected");
}

// A box that answers identify but refuses its configuration is not shown as connected; the
// read is retried every tenth link watch tick, quietly, until the box gives it.
TEST_F(MainWindowTest, RefusedFirstReadIsRetriedEverySecondUntilThePageShows) {
  SimOptions refusing;
  refusing.refusedCodes = {0x70};
  StartBox(refusing);
  OpenWindow();
  Tick(CLumoxIfaceDlg::kConnectTimer);
  EXPECT_FALSE(Page().IsShown());
  EXPECT_FALSE(Page().PageActive());
  EXPECT_EQ(StripText(), "Config. read error");
  EXPECT_EQ(m_notices.beeps, 1);
  ExpectArmed(CLumoxIfaceDlg::kLinkWatchTimer, 1000);

  for (int retry = 0; retry < 2; ++retry) {
    SCOPED_TRACE(retry);
    const size_t seen = ReadTranscript(TranscriptPath()).size();
    for (int tick = 0; tick < 9; ++tick) {
      Tick(CLumoxIfaceDlg::kLinkWatchTimer);
    }
    EXPECT_EQ(ReadTranscript(TranscriptPath()).size(), seen) << "nothing before the tenth tick";
    Tick(CLumoxIfaceDlg::kLinkWatchTimer);
    Codes sinceTicks = TranscriptCodes(TranscriptPath());
    sinceTicks.erase(sinceTicks.begin(), sinceTicks.begin() + static_cast<long>(seen));
    // The tenth tick reads the configuration; on a loaded machine the link may ask again
    // when the refusal comes after its time-out, but it asks for nothing else.
    EXPECT_FALSE(sinceTicks.empty());
    EXPECT_EQ(sinceTicks, Codes(sinceTicks.size(), "70"));
    EXPECT_EQ(StripText(), "Config. read error");
    EXPECT_FALSE(Page().IsShown());
    ExpectArmed(CLumoxIfaceDlg::kLinkWatchTimer, 100);
  }
  EXPECT_EQ(m_notices.beeps, 1) << "only the first failure beeps";

  m_box.Box().SetRefusing(0x70, false);
  for (int tick = 0; tick < 10; ++tick) {
    Tick(CLumoxIfaceDlg::kLinkWatchTimer);
  }
  EXPECT_TRUE(Page().IsShown());
  EXPECT_TRUE(Page().PageActive());
  EXPECT_TRUE(Page().PageTimer().IsRunning());
  EXPECT_EQ(StripText(), "Hardware connected");
  EXPECT_EQ(StripTextMs(), 1000000);
}

TEST_F(MainWindowTest, BoxThatRefusedTheReadIsDroppedWhenUnplugged) {
  SimOptions refusing;
  refusing.refusedCodes = {0x70};
  StartBox(refusing);
  OpenWindow();
  ConnectWithinAttempts(*m_window);
  ASSERT_EQ(StripText(), "Config. read error");

  Unplug(true);
  for (int tick = 0; tick < 10; ++tick) {
    Tick(CLumoxIfaceDlg::kLinkWatchTimer);
  }
  Tick(CLumoxIfaceDlg::kLinkWatchTimer);
  EXPECT_FALSE(m_program.link.HasPort());
  ExpectArmed(CLumoxIfaceDlg::kConnectTimer, 100);
  Tick(CLumoxIfaceDlg::kConnectTimer);
  ExpectWaitingWithoutPage();
}

TEST_F(MainWindowTest, LinkWatchKeepsWatchingWhileTransactionsSucceed) {
  StartBox();
  OpenWindow();
  Tick(CLumoxIfaceDlg::kConnectTimer);
  for (int tick = 0; tick < 3; ++tick) {
    Page().OnSettingsTimer(CSetting::kPageTimer);
    Tick(CLumoxIfaceDlg::kLinkWatchTimer);
    ExpectArmed(CLumoxIfaceDlg::kLinkWatchTimer, 100);
  }
  EXPECT_TRUE(Page().IsShown());
}

// Real key presses through the display server, into target in the window under the pointer;
// returns once the window has seen an Escape among them, or after ten seconds.
bool PressKeysIn(CLumoxIfaceDlg& window, wxWindow& target, const std::function<void()>& press) {
  // The tests play the timers themselves; none may fire while the keys' events are handled.
  window.Page().PageTimer().Stop();
  bool escapeSeen = false;
  const auto probe = [&escapeSeen](wxKeyEvent& event) {
    escapeSeen = escapeSeen || event.GetKeyCode() == WXK_ESCAPE;
    event.Skip();
  };
  window.Bind(wxEVT_CHAR_HOOK, probe);
  window.Raise();
  wxUIActionSimulator input;
  input.MouseMove(window.GetScreenRect().GetPosition() + wxPoint(20, 20));
  wxYield();
  target.SetFocus();
  press();
  for (int i = 0; i < 1000 && !escapeSeen; ++i) {
    wxMilliSleep(10);
    wxYield();
  }
  wxYield();
  window.Unbind(wxEVT_CHAR_HOOK, probe);
  return escapeSeen;
}

struct CloseRoad {
  const char* what;
  std::function<void(CLumoxIfaceDlg&)> close;
};

class MainWindowCloseTest : public MainWindowTest, public testing::WithParamInterface<CloseRoad> {};

TEST_P(MainWindowCloseTest, ClosingWhileConnectedWritesTheConfigurationOnceMore) {
  StartBox();
  OpenWindow();
  Tick(CLumoxIfaceDlg::kConnectTimer);
  ASSERT_TRUE(Page().PageActive());
  const size_t seen = ReadTranscript(TranscriptPath()).size();

  GetParam().close(*m_window);
  Codes sinceClose = TranscriptCodes(TranscriptPath());
  sinceClose.erase(sinceClose.begin(), sinceClose.begin() + static_cast<long>(seen));
  EXPECT_EQ(sinceClose, (Codes{"50", "70"}));
  EXPECT_FALSE(Page().PageActive());
  EXPECT_FALSE(Page().PageTimer().IsRunning());
  EXPECT_FALSE(m_window->IsShown());
}

INSTANTIATE_TEST_SUITE_P(
    Roads, MainWindowCloseTest,
    testing::Values(CloseRoad{"CloseBox", [](CLumoxIfaceDlg& window) { window.Close(); }}),
    [](const testing::TestParamInfo<CloseRoad>& info) { return std::string(info.param.what); });

struct EscapeCase {
  const char* what;
  bool manufacturer;
  bool advanced;
  bool demo;
  bool connected;  // false: the window waits for a box
};

class MainWindowEscapeTest : public MainWindowTest,
                             public testing::WithParamInterface<EscapeCase> {};

// Escape in the middle of typing a service name: the window stays, and the half-typed name
// is not written to the box by a final pass.
TEST_P(MainWindowEscapeTest, EscapeNeitherClosesTheWindowNorWritesAHalfTypedValue) {
  const EscapeCase& c = GetParam();
  m_program.startup.ManufacturerMode = c.manufacturer;
  m_program.startup.AdvancedMode = c.advanced;
  m_program.demo = c.demo;
  if (c.connected) {
    StartBox();
  }
  OpenWindow();
  Tick(CLumoxIfaceDlg::kConnectTimer);
  ASSERT_EQ(Page().IsShown(), c.connected);
  const size_t seen = c.connected ? ReadTranscript(TranscriptPath()).size() : 0;
  wxTextCtrl* name = wxDynamicCast(Page().FindWindow(1019), wxTextCtrl);
  ASSERT_NE(name, nullptr);
  wxWindow& target = c.connected ? static_cast<wxWindow&>(*name) : *m_window;
  const bool escapeSeen = PressKeysIn(*m_window, target, [&] {
    wxUIActionSimulator input;
    if (c.connected) {
      name->SelectAll();
      input.Text("Oops typo");
      for (int i = 0; i < 1000 && name->GetValue() != "Oops typo"; ++i) {
        wxMilliSleep(10);
        wxYield();
      }
    }
    input.Char(WXK_ESCAPE);
  });
  ASSERT_TRUE(escapeSeen);
  EXPECT_TRUE(m_window->IsShown());
  if (c.connected) {
    EXPECT_EQ(name->GetValue(), "Oops typo");
    EXPECT_TRUE(Page().PageActive());
    EXPECT_EQ(ReadTranscript(TranscriptPath()).size(), seen) << "something was written";
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, MainWindowEscapeTest,
                         testing::Values(EscapeCase{"Normal", false, false, false, true},
                                         EscapeCase{"Advanced", false, true, false, true},
                                         EscapeCase{"Manufacturer", true, false, false, true},
                                         EscapeCase{"Demo", false, false, true, true},
                                         EscapeCase{"Waiting", false, false, false, false}),
                         [](const testing::TestParamInfo<EscapeCase>& info) {
                           return std::string(info.param.what);
                         });

// The dialogs the window opens keep their Escape: it cancels the clock dialog, which sends
// nothing, and the window stays.
TEST_F(MainWindowTest, EscapeStillCancelsADialogTheWindowOpened) {
  StartBox();
  OpenWindow();
  Tick(CLumoxIfaceDlg::kConnectTimer);
  ASSERT_TRUE(Page().IsShown());
  Page().PageTimer().Stop();
  const size_t seen = ReadTranscript(TranscriptPath()).size();
  bool cancelled = false;
  ModalDriver<CRTC> user([&cancelled](CRTC& dialog) {
    dialog.Raise();
    wxUIActionSimulator input;
    input.MouseMove(dialog.GetScreenRect().GetPosition() + wxPoint(10, 10));
    wxYield();
    dialog.FindWindow(CRTC::kIdTime)->SetFocus();
    input.Char(WXK_ESCAPE);
    for (int i = 0; i < 1000 && dialog.IsModal(); ++i) {
      wxMilliSleep(10);
      wxYield();
    }
    cancelled = !dialog.IsModal();
  });
  wxWindow& clockText = *Page().FindWindow(kClockText);
  wxFocusEvent focus(wxEVT_SET_FOCUS, kClockText);
  focus.SetEventObject(&clockText);
  clockText.ProcessWindowEvent(focus);
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(user.opened, 1);
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(user.leftOpen, 0);
  EXPECT_TRUE(m_window->IsShown());
  EXPECT_EQ(ReadTranscript(TranscriptPath()).size(), seen);
}

struct LanguageCase {
  int language;
  const char* waiting;
  const char* connected;
  const char* restartWait;
};

class MainWindowLanguageTest : public MainWindowTest,
                               public testing::WithParamInterface<LanguageCase> {};

// The strip speaks the start-up language: labels 0, 1 and 35 of its column.
TEST_P(MainWindowLanguageTest, StripTextsComeFromTheStartupLanguage) {
  m_program.startup.LanguageIndex = GetParam().language;
  StartBox();
  Unplug(true);
  OpenWindow();
  Tick(CLumoxIfaceDlg::kConnectTimer);
  EXPECT_EQ(StripText(), wxString::FromUTF8(GetParam().waiting));

  m_window->m_nRestartWait = 2;
  Tick(CLumoxIfaceDlg::kConnectTimer);
  EXPECT_EQ(StripText(), wxString::FromUTF8(GetParam().restartWait));

  Unplug(false);
  Tick(CLumoxIfaceDlg::kConnectTimer);
  EXPECT_EQ(StripText(), wxString::FromUTF8(GetParam().connected));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, MainWindowLanguageTest,
    testing::Values(LanguageCase{0, "Waiting connection...", "Hardware connected",
                                 "WAIT. DO NOT POWER OFF..."},
                    LanguageCase{1, "Attente connection...", "Matériel connecté",
                                 "ATTENDRE. Ne pas mettre hors tension..."},
                    LanguageCase{2, "Attesa connessione...", "Hardware connesso",
                                 "ATTENDERE. Non spegnere l'unità..."},
                    LanguageCase{3, "Warte auf Verbindung...", "Hardware vebunden",
                                 "WARTEN. Das gerät nicht vomnets nehmen..."},
                    // Polish has no warning text of its own and shows the English one.
                    LanguageCase{4, "Oczekujące połączenie...", "Urządzenie podłączone",
                                 "WAIT. DO NOT POWER OFF..."},
                    LanguageCase{5, "Atendiendo conexion...", "Unidad conectada",
                                 "ESPERE. No desconecte el equipo de la corriente..."}),
    [](const testing::TestParamInfo<LanguageCase>& info) {
      return "Language" + std::to_string(info.param.language);
    });

struct VersionCase {
  uint8_t model;
  uint8_t firmware;
  uint8_t hardware;
  const char* suffix;
};

class MainWindowTitleTest : public MainWindowTest,
                            public testing::WithParamInterface<VersionCase> {};

TEST_P(MainWindowTitleTest, TitleCarriesTheBoxVersionsByModel) {
  SimOptions options;
  options.modelCode = GetParam().model;
  options.firmwareVersion = GetParam().firmware;
  options.hardwareVersion = GetParam().hardware;
  StartBox(options);
  OpenWindow();
  Tick(CLumoxIfaceDlg::kConnectTimer);
  EXPECT_EQ(m_window->GetTitle(), std::string(kTitle) + GetParam().suffix);
}

INSTANTIATE_TEST_SUITE_P(Models, MainWindowTitleTest,
                         testing::Values(VersionCase{132, 7, 0, " (0.7)"},
                                         VersionCase{121, 25, 0, " (2.5)"},
                                         VersionCase{142, 12, 3, " (12.3)"},
                                         VersionCase{134, 9, 2, " (9.2)"}),
                         [](const testing::TestParamInfo<VersionCase>& info) {
                           return "Model" + std::to_string(info.param.model);
                         });

struct ModeCase {
  const char* what;
  bool manufacturer;
  bool advanced;
  int pageDialogUnits;
};

// What a laptop of 1366 x 768 pixels leaves for a window: its panel takes 40 pixels, and the
// window's own title bar at least 30 more. The window tests run without a desktop, which
// would draw the title bar; where the toolkit has not counted one, its room is kept here.
constexpr int kLaptopWidth = 1366;
constexpr int kLaptopHeightLessPanel = 728;
constexpr int kTitleBarRoom = 30;
// The service buttons' row at the page's foot.
constexpr int kServiceButtons[] = {1071, 1070, 1135, 1136, 1073, 1074};

class MainWindowLayoutTest : public MainWindowTest, public testing::WithParamInterface<ModeCase> {
 protected:
  void Connect() {
    m_program.startup.ManufacturerMode = GetParam().manufacturer;
    m_program.startup.AdvancedMode = GetParam().advanced;
    StartBox();
    OpenWindow();
    Tick(CLumoxIfaceDlg::kConnectTimer);
    ASSERT_TRUE(Page().IsShown());
  }
  // Pulls the plug until the window has dropped the box, then puts it back and reconnects.
  void Reconnect() {
    Unplug(true);
    Page().OnSettingsTimer(CSetting::kPageTimer);
    Tick(CLumoxIfaceDlg::kLinkWatchTimer);
    ASSERT_FALSE(Page().IsShown());
    Unplug(false);
    Tick(CLumoxIfaceDlg::kConnectTimer);
    ASSERT_TRUE(Page().IsShown());
    Settle();
  }
  // The toolkit sizes windows in its own time; a user's window gets that time between
  // reconnections, and so does this one.
  void Settle() {
    for (int i = 0; i < 10; ++i) {
      wxMilliSleep(20);
      wxYield();
    }
  }
  // The part of the page that scrolls: all of it but the service buttons' row.
  wxWindow& Body() { return *Page().FindWindow(1007)->GetParent(); }
  wxRect ClientOnScreen() {
    return wxRect(m_window->ClientToScreen(wxPoint(0, 0)), m_window->GetClientSize());
  }
};

TEST_P(MainWindowLayoutTest, PageIsCutToShortLayoutUnlessAModeIsOn) {
  Connect();
  const int pageHeight = PageHeight(GetParam().pageDialogUnits);
  const int serviceRow = GetParam().pageDialogUnits == 452 ? PageHeight(452 - 428) : 0;
  EXPECT_EQ(Body().GetVirtualSize().y + serviceRow, pageHeight);
  EXPECT_EQ(Page().GetPosition(), wxPoint(0, 0));
  EXPECT_EQ(Strip().GetPosition(), wxPoint(0, Page().GetSize().y));
  EXPECT_EQ(m_window->GetClientSize().y, Page().GetSize().y + StripHeight());
  if (GetParam().pageDialogUnits == 373) {
    EXPECT_EQ(Page().GetRect(),
              wxRect(0, 0, Page().ConvertDialogToPixels(wxSize(520, 0)).x, pageHeight));
    EXPECT_EQ(m_window->GetClientSize().x, m_window->ConvertDialogToPixels(wxSize(521, 0)).x);
  }
}

// Whatever the display, the window with a title bar keeps within a laptop screen less its
// panel; the strip and the service buttons lie whole in the window, and a page that must
// scroll shows a scroll bar that takes its own room (GTK's overlay bar takes none and shows
// only under the pointer).
TEST_P(MainWindowLayoutTest, WindowFitsALaptopWithStripAndServiceButtonsInView) {
  Connect();
  EXPECT_LE(m_window->GetSize().x, kLaptopWidth);
  // The toolkit counts a frame in the window's size once it knows or guesses one.
  const bool frameCounted = m_window->GetSize().y > m_window->GetClientSize().y;
  EXPECT_LE(m_window->GetSize().y + (frameCounted ? 0 : kTitleBarRoom), kLaptopHeightLessPanel);
  const wxRect client = ClientOnScreen();
  EXPECT_TRUE(client.Contains(Strip().FindWindow(CInfo::kIdProgress)->GetScreenRect()));
  EXPECT_TRUE(client.Contains(Strip().FindWindow(CInfo::kIdText)->GetScreenRect()));
  for (const int id : kServiceButtons) {
    const wxWindow* button = Page().FindWindow(id);
    if (button->IsShown()) {
      SCOPED_TRACE(id);
      EXPECT_TRUE(Page().GetScreenRect().Contains(button->GetScreenRect()));
      EXPECT_TRUE(client.Contains(button->GetScreenRect()));
    }
  }
  wxWindow& body = Body();
  if (body.GetVirtualSize().y > body.GetClientSize().y) {
    EXPECT_GE(body.GetSize().x - body.GetClientSize().x, 8) << "no scroll bar of its own";
    EXPECT_EQ(body.GetClientSize().x, Page().ConvertDialogToPixels(wxSize(520, 0)).x);
  } else {
    EXPECT_EQ(body.GetSize().x, body.GetClientSize().x);
  }
}

// The scroll bar as drawn: its column, right of the page's controls, is not all background.
TEST_P(MainWindowLayoutTest, ScrollBarOfAPageThatScrollsIsDrawnWithoutThePointer) {
  Connect();
  wxWindow& body = Body();
  if (body.GetVirtualSize().y <= body.GetClientSize().y) {
    EXPECT_EQ(GetParam().pageDialogUnits, 373) << "only the short layout needs no scrolling";
    return;
  }
  wxUIActionSimulator().MouseMove(ClientOnScreen().GetBottomLeft() + wxPoint(0, 200));
  m_window->Update();
  for (int i = 0; i < 20; ++i) {
    wxMilliSleep(20);
    wxYield();
  }
  const wxRect bodyOnScreen = body.GetScreenRect();
  const int column = bodyOnScreen.GetRight() - (body.GetSize().x - body.GetClientSize().x) / 2;
  wxBitmap picture(1, bodyOnScreen.height);
  wxMemoryDC memory(picture);
  wxScreenDC screen;
  ASSERT_TRUE(memory.Blit(0, 0, 1, bodyOnScreen.height, &screen, column, bodyOnScreen.y));
  memory.SelectObject(wxNullBitmap);
  const wxImage image = picture.ConvertToImage();
  const wxColour background = body.GetBackgroundColour();
  int drawn = 0;
  for (int y = 0; y < image.GetHeight(); ++y) {
    drawn += wxColour(image.GetRed(0, y), image.GetGreen(0, y), image.GetBlue(0, y)) != background;
  }
  EXPECT_GT(drawn, image.GetHeight() / 2);
}

// Each reconnection lays the window out anew; it must come out the same every time.
TEST_P(MainWindowLayoutTest, WindowKeepsItsSizeAcrossReconnections) {
  Connect();
  Settle();
  const wxSize first = m_window->GetSize();
  const wxRect page = Page().GetRect();
  for (int again = 1; again <= 4; ++again) {
    SCOPED_TRACE(again);
    Reconnect();
    EXPECT_EQ(m_window->GetSize(), first);
    EXPECT_EQ(Page().GetRect(), page);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MainWindowLayoutTest,
    testing::Values(ModeCase{"NoMode", false, false, 373}, ModeCase{"Advanced", false, true, 452},
                    ModeCase{"Manufacturer", true, false, 452}, ModeCase{"Both", true, true, 452}),
    [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.what); });

TEST_F(MainWindowTest, LogButtonIsEnabledOnlyOnceABoxIsConnected) {
  m_program.startup.AdvancedMode = true;
  StartBox();
  Unplug(true);
  OpenWindow();
  const wxWindow* logButton = Strip().FindWindow(CInfo::kIdLogButton);
  EXPECT_TRUE(logButton->IsShown());
  EXPECT_FALSE(logButton->IsEnabled());
  Tick(CLumoxIfaceDlg::kConnectTimer);
  EXPECT_FALSE(logButton->IsEnabled());
  Unplug(false);
  Tick(CLumoxIfaceDlg::kConnectTimer);
  EXPECT_TRUE(logButton->IsEnabled());
}

TEST_F(MainWindowTest, RestartWaitShowsWarningAndLabel35UntilItRunsOut) {
  OpenWindow();
  m_window->m_nRestartWait = 2;
  for (const int left : {1, 0}) {
    SCOPED_TRACE(left);
    Tick(CLumoxIfaceDlg::kConnectTimer);
    EXPECT_TRUE(WarningSignShown());
    EXPECT_EQ(StripText(), "WAIT. DO NOT POWER OFF...");
    EXPECT_EQ(StripTextMs(), 200);
    EXPECT_EQ(Strip().FindWindow(CInfo::kIdText)->GetForegroundColour(), wxColour(255, 0, 0));
    EXPECT_EQ(m_window->m_nRestartWait, left);
  }
  Tick(CLumoxIfaceDlg::kConnectTimer);
  EXPECT_FALSE(WarningSignShown());
  ExpectWaitingWithoutPage();
}

// Tests run with every permission, so the port's refusal is played by the opener.
TEST_F(MainWindowTest, PortWithoutPermissionIsNamedOnceWithTheDialoutGroup) {
  m_program.ports.list = [] { return std::vector<std::string>{"/dev/ttyACM3", "/dev/ttyACM7"}; };
  m_program.ports.open = [](const std::string& path) {
    PortOpenResult refused;
    refused.error = path == "/dev/ttyACM7" ? PortOpenError::Permission : PortOpenError::Busy;
    refused.systemError = path == "/dev/ttyACM7" ? EACCES : EBUSY;
    return refused;
  };
  OpenWindow();
  Tick(CLumoxIfaceDlg::kConnectTimer);
  const wxString hint = StripText();
  EXPECT_TRUE(hint.Contains("/dev/ttyACM7")) << hint;
  EXPECT_FALSE(hint.Contains("/dev/ttyACM3")) << hint;
  EXPECT_TRUE(hint.Contains("dialout")) << hint;

  // The hint stands for ten more attempts, which go on as usual, and is not given again.
  for (int attempt = 0; attempt < 10; ++attempt) {
    Tick(CLumoxIfaceDlg::kConnectTimer);
    ExpectArmed(CLumoxIfaceDlg::kConnectTimer, 1000);
    EXPECT_EQ(StripText(), hint);
  }
  Tick(CLumoxIfaceDlg::kConnectTimer);
  ExpectWaitingWithoutPage();
  Tick(CLumoxIfaceDlg::kConnectTimer);
  ExpectWaitingWithoutPage();
}

struct WaitingCase {
  const char* what;
  std::vector<std::string> ports;
  const char* refusedForPermission;  // nullptr: every port is busy
  bool demo;
  const char* help;
};

class MainWindowWaitingHelpTest : public MainWindowTest,
                                  public testing::WithParamInterface<WaitingCase> {};

// Under the strip the waiting window says where it looked, what keeps it from a port, and
// how to go on without a box. Line breaks are the window's own wrapping, so they are ignored.
TEST_P(MainWindowWaitingHelpTest, WaitingWindowSaysWhereItLooksAndWhatToDo) {
  const WaitingCase& c = GetParam();
  m_program.demo = c.demo;
  m_program.ports.list = [ports = c.ports] { return ports; };
  m_program.ports.open = [refused =
                              std::string(c.refusedForPermission ? c.refusedForPermission : "")](
                             const std::string& path) {
    PortOpenResult result;
    result.error = path == refused ? PortOpenError::Permission : PortOpenError::Busy;
    result.systemError = path == refused ? EACCES : EBUSY;
    return result;
  };
  OpenWindow();
  Tick(CLumoxIfaceDlg::kConnectTimer);
  wxString shown = WaitingHelp().GetLabelText();
  shown.Replace("\n", " ");
  EXPECT_EQ(shown.utf8_string(), c.help);
  ExpectStripAndHelpOnly();
  EXPECT_EQ(m_window->GetTitle(), std::string(kTitle) + (c.demo ? " (demo)" : ""));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MainWindowWaitingHelpTest,
    testing::Values(
        WaitingCase{"NoPort",
                    {},
                    nullptr,
                    false,
                    "No USB serial port found: connect the box with its USB cable and switch it "
                    "on. No box at hand? Start the program as \"velmora --demo\" to try it with a "
                    "simulated box."},
        WaitingCase{"TwoBusyPorts",
                    {"/dev/ttyACM0", "/dev/ttyUSB1"},
                    nullptr,
                    false,
                    "Looking for the box on: /dev/ttyACM0: busy (held by another program); "
                    "/dev/ttyUSB1: busy (held by another program) No box at hand? Start the "
                    "program as \"velmora --demo\" to try it with a simulated box."},
        WaitingCase{"NoPermission",
                    {"/dev/ttyACM0", "/dev/ttyACM7"},
                    "/dev/ttyACM7",
                    false,
                    "Looking for the box on: /dev/ttyACM0: busy (held by another program); "
                    "/dev/ttyACM7: permission denied (the user must be in the dialout group) No "
                    "permission to open /dev/ttyACM7: add your user to the dialout group, then "
                    "log in again. No box at hand? Start the program as \"velmora --demo\" to "
                    "try it with a simulated box."},
        // The demo's own port name: a pseudo-terminal's name may be held by another test.
        WaitingCase{"DemoUnplugged",
                    {"demo"},
                    nullptr,
                    true,
                    "Looking for the box on: demo: busy (held by another program) The "
                    "demo's simulated box is unplugged: send this program SIGUSR2 to plug it back "
                    "in."}),
    [](const testing::TestParamInfo<WaitingCase>& info) { return std::string(info.param.what); });

struct OpenFile {
  explicit OpenFile(int descriptor) : fd(descriptor) {}
  ~OpenFile() { close(fd); }
  int fd;
};

// On real ports: each one the window looked at is named with the command line's reason why no
// box was found on it, and a busy one with the program that holds it.
TEST_F(MainWindowTest, WaitingHelpGivesEachPortsReasonAndWhoHoldsABusyOne) {
  BackgroundBox silent;
  ASSERT_TRUE(silent.Start({}));
  silent.Box().SetUnplugged(true);
  BackgroundBox held;
  ASSERT_TRUE(held.Start({}));
  // The holder keeps the port until its input ends; the test keeps that input open.
  const std::filesystem::path input = m_folder.Path() / "holder-input";
  ASSERT_EQ(mkfifo(input.c_str(), 0600), 0);
  const OpenFile inputEnd(open(input.c_str(), O_RDWR));
  BackgroundProcess holder({"/bin/sh", "-c", R"(exec "$0" "$1" < "$2")",
                            BinaryPath("velmora-hold-port"), held.Path(), input.string()});
  ASSERT_EQ(holder.FirstLine(), "held");
  const std::string missing = (m_folder.Path() / "ttyACM9").string();
  m_program.ports.list = [&] {
    return std::vector<std::string>{missing, held.Path(), silent.Path()};
  };
  OpenWindow();
  Tick(CLumoxIfaceDlg::kConnectTimer);
  wxString shown = WaitingHelp().GetLabelText();
  shown.Replace("\n", " ");
  const std::string help = shown.utf8_string();
  EXPECT_NE(help.find(missing + ": no such device; "), std::string::npos) << help;
  EXPECT_NE(help.find(held.Path() + ": busy (held by another program): velmora-hold-port (pid " +
                      std::to_string(holder.Pid()) + "); "),
            std::string::npos)
      << help;
  EXPECT_NE(help.find(silent.Path() + ": no answer No box at hand?"), std::string::npos) << help;
  ExpectStripAndHelpOnly();
}

// The permission hint stays in the help for as long as the port is refused, unlike the
// strip's, which is given once.
TEST_F(MainWindowTest, PermissionHintStaysInTheHelpWhileThePortIsRefused) {
  m_program.ports.list = [] { return std::vector<std::string>{"/dev/ttyACM7"}; };
  m_program.ports.open = [](const std::string&) {
    PortOpenResult refused;
    refused.error = PortOpenError::Permission;
    refused.systemError = EACCES;
    return refused;
  };
  OpenWindow();
  for (int attempt = 0; attempt < 13; ++attempt) {
    Tick(CLumoxIfaceDlg::kConnectTimer);
    EXPECT_TRUE(WaitingHelp().GetLabelText().Contains("dialout")) << attempt;
  }
}

TEST_F(MainWindowTest, DemoTitleKeepsTheDemoMarkWhileConnected) {
  m_program.demo = true;
  StartBox();
  OpenWindow();
  EXPECT_EQ(m_window->GetTitle(), std::string(kTitle) + " (demo)");
  Tick(CLumoxIfaceDlg::kConnectTimer);
  ASSERT_TRUE(Page().IsShown());
  EXPECT_EQ(m_window->GetTitle(), std::string(kTitle) + " (12.3) (demo)");
}

}  // namespace
