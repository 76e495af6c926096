#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cerrno>
#include <functional>
#include <memory>

#include "support/Transcript.h"
#include "app/CLumoxIfaceDlg.h"
#include "config/CSetting.h"
#include "service/CInfo.h"
#include "sim/BackgroundBox.h"
#include "support/RecordingStatusStrip.h"
#include "support/TempFolder.h"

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
  void ExpectWaitingWithoutPage() {
    EXPECT_EQ(StripText(), "Waiting connection...");
    EXPECT_EQ(StripTextMs(), 2000);
    EXPECT_FALSE(Page().IsShown());
    EXPECT_EQ(m_window->GetClientSize().y, StripHeight());
    EXPECT_EQ(Strip().GetPosition(), wxPoint(0, 0));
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
  EXPECT_TRUE(Page().m_bPageActive);
  EXPECT_EQ(StripText(), "Hardware connected");
  EXPECT_EQ(StripTextMs(), 1000000);
  EXPECT_EQ(m_window->GetTitle(), std::string(kTitle) + " (12.3)");
  ExpectArmed(CLumoxIfaceDlg::kLinkWatchTimer, 1000);

  Tick(CLumoxIfaceDlg::kLinkWatchTimer);
  ExpectArmed(CLumoxIfaceDlg::kLinkWatchTimer, 100);
  EXPECT_TRUE(Page().IsShown());
}

// The page's keep-alive fails on a silent box; the link watch then drops the connection
// after the page's final pass (whose write and read-back fail too) and attempts resume.
TEST_F(MainWindowTest, BoxThatStopsAnsweringIsDroppedAfterFinalPass) {
  StartBox();
  OpenWindow();
  Tick(CLumoxIfaceDlg::kConnectTimer);
  ASSERT_TRUE(Page().IsShown());
  const size_t seen = ReadTranscript(TranscriptPath()).size();

  Unplug(true);
  Page().OnSettingsTimer(CSetting::kPageTimer);
  Tick(CLumoxIfaceDlg::kLinkWatchTimer);
  Codes sinceUnplug = TranscriptCodes(TranscriptPath());
  sinceUnplug.erase(sinceUnplug.begin(), sinceUnplug.begin() + static_cast<long>(seen));
  // Model 142 holds "Play/Rec USB" on, so the page's tick polls the status (0x40).
  EXPECT_EQ(sinceUnplug, (Codes{"40", "40", "50", "50", "70", "70"}));
  EXPECT_FALSE(Page().IsShown());
  EXPECT_FALSE(Page().m_bPageActive);
  EXPECT_FALSE(Page().PageTimer().IsRunning());
  EXPECT_FALSE(m_program.link.m_hPort);
  EXPECT_EQ(m_window->GetClientSize().y, StripHeight());
  EXPECT_EQ(m_window->GetTitle(), kTitle);
  ExpectArmed(CLumoxIfaceDlg::kConnectTimer, 100);

  Tick(CLumoxIfaceDlg::kConnectTimer);
  ExpectWaitingWithoutPage();

  Unplug(false);
  Tick(CLumoxIfaceDlg::kConnectTimer);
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
  EXPECT_FALSE(Page().m_bPageActive);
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
    EXPECT_EQ(sinceTicks, Codes{"70"});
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
  EXPECT_TRUE(Page().m_bPageActive);
  EXPECT_TRUE(Page().PageTimer().IsRunning());
  EXPECT_EQ(StripText(), "Hardware connected");
  EXPECT_EQ(StripTextMs(), 1000000);
}

TEST_F(MainWindowTest, BoxThatRefusedTheReadIsDroppedWhenUnplugged) {
  SimOptions refusing;
  refusing.refusedCodes = {0x70};
  StartBox(refusing);
  OpenWindow();
  Tick(CLumoxIfaceDlg::kConnectTimer);
  ASSERT_EQ(StripText(), "Config. read error");

  Unplug(true);
  for (int tick = 0; tick < 10; ++tick) {
    Tick(CLumoxIfaceDlg::kLinkWatchTimer);
  }
  Tick(CLumoxIfaceDlg::kLinkWatchTimer);
  EXPECT_FALSE(m_program.link.m_hPort);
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

// A real key press through the display server, into the window under the pointer, then
// the events it causes are handled.
void PressEscapeIn(CLumoxIfaceDlg& window) {
  // The tests play the timers themselves; none may fire while the key's events are handled.
  window.Page().PageTimer().Stop();
  window.Raise();
  wxUIActionSimulator input;
  input.MouseMove(window.GetScreenRect().GetPosition() + wxPoint(20, 20));
  wxYield();
  window.SetFocus();
  input.Char(WXK_ESCAPE);
  for (int i = 0; i < 50 && window.IsShown(); ++i) {
    wxMilliSleep(10);
    wxYield();
  }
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
  ASSERT_TRUE(Page().m_bPageActive);
  const size_t seen = ReadTranscript(TranscriptPath()).size();

  GetParam().close(*m_window);
  Codes sinceClose = TranscriptCodes(TranscriptPath());
  sinceClose.erase(sinceClose.begin(), sinceClose.begin() + static_cast<long>(seen));
  EXPECT_EQ(sinceClose, (Codes{"50", "70"}));
  EXPECT_FALSE(Page().m_bPageActive);
  EXPECT_FALSE(Page().PageTimer().IsRunning());
  EXPECT_FALSE(m_window->IsShown());
}

INSTANTIATE_TEST_SUITE_P(
    Roads, MainWindowCloseTest,
    testing::Values(CloseRoad{"CloseBox", [](CLumoxIfaceDlg& window) { window.Close(); }},
                    CloseRoad{"EscapeKey", PressEscapeIn}),
    [](const testing::TestParamInfo<CloseRoad>& info) { return std::string(info.param.what); });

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

class MainWindowLayoutTest : public MainWindowTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(MainWindowLayoutTest, PageIsCutToShortLayoutUnlessAModeIsOn) {
  m_program.startup.ManufacturerMode = GetParam().manufacturer;
  m_program.startup.AdvancedMode = GetParam().advanced;
  StartBox();
  OpenWindow();
  Tick(CLumoxIfaceDlg::kConnectTimer);
  ASSERT_TRUE(Page().IsShown());
  const int pageHeight = PageHeight(GetParam().pageDialogUnits);
  EXPECT_EQ(Page().GetRect(),
            wxRect(0, 0, Page().ConvertDialogToPixels(wxSize(520, 0)).x, pageHeight));
  EXPECT_EQ(Strip().GetPosition(), wxPoint(0, pageHeight));
  EXPECT_EQ(m_window->GetClientSize(),
            wxSize(m_window->ConvertDialogToPixels(wxSize(521, 0)).x, pageHeight + StripHeight()));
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

}  // namespace
