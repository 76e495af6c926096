// The window's own texts beyond the label table follow pref.txt as the labels do: the real
// window, started from a folder whose pref.txt names the language, on a simulated box.
#include <gtest/gtest.h>
#include <wx/stattext.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <string>

#include "app/CLumoxIfaceDlg.h"
#include "app/StartupValues.h"
#include "page/CSetting.h"
#include "record/ConfigRecord.h"
#include "record/FactoryConfig.h"
#include "service/CInfo.h"
#include "sim/BackgroundBox.h"
#include "support/RecordingStatusStrip.h"
#include "support/TempFolder.h"

namespace {

// Runs the real window once per language, started from a temporary folder whose pref.txt holds
// that language's line, and checks texts shown outside the label table: the status strip after a
// LOAD, the notice the log button raises, and the help text and title of a demo waiting for its
// box. The fixture writes the startup files, lists only the chosen port, builds the window with a
// recording notice sink and calls its connect timer's handler by hand. So each test needs
// LoadStartup or OpenConnected before any other helper.
constexpr int kLoadButton = 1073;
constexpr uint8_t kModel = 134;

// One language's expected texts, each compared whole with what the window shows, except
// logsCannotOpen, whose %1 stands for a file path that only exists at run time.
struct AddedTextCase {
  const char* prefLine;
  const char* unreadable;      // a LOAD of a file that is no model's record
  const char* loaded;          // a LOAD of a record the page takes
  const char* logoMissing;     // a loaded record naming a logo the logos folder does not hold:
                               // written, and the box keeps its logo
  const char* logsCannotOpen;  // the log button with no log folder; %1 the log file
  const char* waitingHelp;     // the demo's box unplugged, its port refused for permission
  const char* title;           // of the demo waiting for its box
};

class WindowAddedTextsTest : public testing::TestWithParam<AddedTextCase> {
 protected:
  // The window goes before the link it has given its strip to.
  ~WindowAddedTextsTest() override { m_window.reset(); }

  void LoadStartup() {
    // pref.txt holds only the language line, ended with CR LF; both files are written before
    // LoadStartupValues reads the folder.
    m_folder.WriteFile("pref.txt", std::string(GetParam().prefLine) + "\r\n");
    m_folder.WriteFile("firmware/manufacturer.txt", "");
    m_program.startup = LoadStartupValues(m_folder.Path().string(), std::nullopt);
    // The log folder points at a path that is never created, which is what makes the log button
    // fail in LogsThatCannotBeWrittenAreSaidInTheStartupLanguage.
    m_program.startup.LogFolder = (m_folder.Path() / "no-such-folder").string();
  }
  // A manufacturer's window, connected to the box.
  void OpenConnected() {
    LoadStartup();
    SimOptions options;
    options.modelCode = kModel;
    // ASSERT_TRUE in a void helper returns only from the helper, so the calling test goes on after
    // a failure here, already marked failed.
    ASSERT_TRUE(m_box.Start(options));
    // The port list returns only the simulated box's path, so the connect attempt has no other
    // port to try.
    m_program.ports.list = [path = m_box.Path()] { return std::vector<std::string>{path}; };
    m_window = std::make_unique<CLumoxIfaceDlg>(nullptr, m_program, m_notices);
    m_window->Show();
    // The connect timer's handler is called directly instead of waiting for the timer; by the time
    // it returns the page must already be shown.
    m_window->HandleTimer(CLumoxIfaceDlg::kConnectTimer);
    ASSERT_TRUE(m_window->Page().IsShown());
  }
  // LOAD, the user choosing a file of the config folder with the given content.
  void Load(const std::string& name, const std::string& content) {
    // WriteFile returns the written file's path, and the chooser below ignores the choice it is
    // given and always answers that path.
    const std::string path = m_folder.WriteFile("config/" + name, content).string();
    m_window->Page().SetFileChooser([path](const CSetting::FileChoice&) { return path; });
    wxCommandEvent click(wxEVT_BUTTON, kLoadButton);
    // The click goes through the found button's own event handling, so the page reacts as it would
    // to a real press.
    m_window->Page().FindWindow(kLoadButton)->ProcessWindowEvent(click);
  }
  void ClickLogButton() {
    wxWindow* button = m_window->Strip().FindWindow(CInfo::kIdLogButton);
    wxCommandEvent click(wxEVT_BUTTON, CInfo::kIdLogButton);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
  }
  void TickPage() {
    // The tick carries the page's own timer, so whatever the page does on that timer runs inside
    // this call.
    wxTimerEvent tick(m_window->Page().PageTimer());
    m_window->Page().ProcessWindowEvent(tick);
  }
  std::string StripText() {
    // static_cast does no check; it relies on the strip's kIdText window being a wxStaticText.
    const auto* text = static_cast<wxStaticText*>(m_window->Strip().FindWindow(CInfo::kIdText));
    return text->GetLabelText().utf8_string();
  }

  TempFolder m_folder;
  BackgroundBox m_box;
  ProgramWide m_program;
  RecordingNotices m_notices;
  std::unique_ptr<CLumoxIfaceDlg> m_window;
};

TEST_P(WindowAddedTextsTest, UnreadableConfigFileIsRefusedInTheStartupLanguage) {
  OpenConnected();
  // Twenty 'g' bytes make a file that is no model's record, so the strip must show the refusal.
  Load("garbage.itc", std::string(20, 'g'));
  EXPECT_EQ(StripText(), GetParam().unreadable);
}

TEST_P(WindowAddedTextsTest, LoadedFileWithAMissingLogoIsSaidWrittenInTheStartupLanguage) {
  OpenConnected();
  // The factory record of the same model is encoded for that model, so the page takes it; only its
  // logo name points at a file the logos folder does not hold.
  DeviceConfig record = FactoryConfig(kModel);
  record.LogoName = "gone.dg1";
  const std::vector<uint8_t> bytes = EncodeConfigRecord(record, kModel);
  Load("gone-logo.itc", std::string(bytes.begin(), bytes.end()));
  // Straight after LOAD the strip only says loaded; the text about the missing logo appears after
  // one page tick.
  ASSERT_EQ(StripText(), GetParam().loaded);
  TickPage();
  EXPECT_EQ(StripText(), GetParam().logoMissing);
}

TEST_P(WindowAddedTextsTest, LogsThatCannotBeWrittenAreSaidInTheStartupLanguage) {
  OpenConnected();
  ClickLogButton();
  ASSERT_EQ(m_notices.boxes.size(), 1u);
  const std::string text = m_notices.boxes[0].text;
  const std::string folder = m_program.startup.LogFolder + "/";
  const std::string expected = GetParam().logsCannotOpen;
  // For EN, "Logs not saved: %1 cannot be written" gives mark 16, the length of "Logs not saved:
  // ".
  const size_t mark = expected.find("%1");
  ASSERT_NE(mark, std::string::npos);
  // The file is named after the time of the click, which the test does not choose.
  EXPECT_EQ(text.substr(0, mark + folder.size()), expected.substr(0, mark) + folder) << text;
  // The text must end with the 18 characters after %1, " cannot be written"; checking that the
  // text is longer than the 36-character pattern first keeps the subtraction from wrapping below
  // zero.
  EXPECT_TRUE(text.size() > expected.size() &&
              text.compare(text.size() - (expected.size() - mark - 2), std::string::npos, expected,
                           mark + 2) == 0)
      << text;
}

TEST_P(WindowAddedTextsTest, DemoWaitingForItsBoxSpeaksTheStartupLanguage) {
  LoadStartup();
  // Demo mode with one listed port whose opening always fails for permission with EACCES; no
  // simulated box is started here.
  m_program.demo = true;
  m_program.ports.list = [] { return std::vector<std::string>{"/dev/pts/9"}; };
  m_program.ports.open = [](const std::string&) {
    PortOpenResult refused;
    refused.error = PortOpenError::Permission;
    refused.systemError = EACCES;
    return refused;
  };
  m_window = std::make_unique<CLumoxIfaceDlg>(nullptr, m_program, m_notices);
  m_window->Show();
  // One connect attempt meets the refused port, and the help text and title checked below are read
  // straight after it.
  m_window->HandleTimer(CLumoxIfaceDlg::kConnectTimer);
  const auto* help =
      static_cast<wxStaticText*>(m_window->FindWindow(CLumoxIfaceDlg::kIdWaitingHelp));
  wxString shown = help->GetLabelText();
  shown.Replace("\n", " ");  // the window's own wrapping
  EXPECT_EQ(shown.utf8_string(), GetParam().waitingHelp);
  EXPECT_EQ(m_window->GetTitle().utf8_string(), GetParam().title);
}

// Each test runs once per language, named by its pref.txt line, so the names end in /EN, /FR, /DE
// and /PO; these lines must stay plain letters to be valid test names.
INSTANTIATE_TEST_SUITE_P(
    Languages, WindowAddedTextsTest,
    testing::Values(AddedTextCase{"EN", "Config. file unreadable", "Loaded",
                                  "Configuration loaded and written to the box. The box keeps "
                                  "its logo: the logo file gone.dg1 is missing.",
                                  "Logs not saved: %1 cannot be written",
                                  "Looking for the box on: /dev/pts/9: permission denied (the user "
                                  "must be in the dialout group) No permission to open "
                                  "/dev/pts/9: add your user to the dialout group, then log in "
                                  "again. The demo's simulated box is unplugged: send this "
                                  "program SIGUSR2 to plug it back in.",
                                  "Velmora 5.1 by the Velmora team (demo)"},
                    AddedTextCase{
                        "FR", "Fichier config. illisible", "Chargé",
                        "Configuration chargée et écrite dans le boîtier. Le boîtier "
                        "garde son logo : le fichier logo gone.dg1 est absent.",
                        "Journaux non enregistrés : impossible d'écrire %1",
                        "Recherche du boîtier sur : /dev/pts/9: permission refusée "
                        "(l'utilisateur doit être dans le groupe dialout) Pas le droit d'ouvrir "
                        "/dev/pts/9 : ajoutez votre utilisateur au groupe dialout, "
                        "puis reconnectez-vous. Le boîtier simulé de la démo est "
                        "débranché : envoyez SIGUSR2 à ce programme pour le "
                        "rebrancher.",
                        "Velmora 5.1 by the Velmora team (démo)"},
                    AddedTextCase{"DE", "Konfig.-Datei unlesbar", "Geladen",
                                  "Konfiguration geladen und in das Gerät geschrieben. Das Gerät "
                                  "behält sein Logo: die Logodatei gone.dg1 fehlt.",
                                  "Protokolle nicht gespeichert: %1 kann nicht geschrieben werden",
                                  "Suche nach dem Gerät an: /dev/pts/9: Zugriff verweigert (der "
                                  "Benutzer muss in der Gruppe dialout sein) Keine Berechtigung, "
                                  "/dev/pts/9 zu öffnen: fügen Sie Ihren Benutzer der Gruppe "
                                  "dialout hinzu und melden Sie sich neu an. Das simulierte "
                                  "Gerät der Demo ist getrennt: senden Sie diesem Programm "
                                  "SIGUSR2, um es wieder anzuschließen.",
                                  "Velmora 5.1 by the Velmora team (Demo)"},
                    AddedTextCase{"PO", "Plik konfig. nieczytelny", "Wczytano",
                                  "Konfiguracja wczytana i zapisana w urządzeniu. Urządzenie "
                                  "zachowuje swoje logo: brak pliku logo gone.dg1.",
                                  "Dzienniki nie zapisane: nie można zapisać %1",
                                  "Szukanie urządzenia na: /dev/pts/9: brak uprawnień (użytkownik "
                                  "musi należeć do grupy dialout) Brak uprawnień do otwarcia "
                                  "/dev/pts/9: dodaj swojego użytkownika do grupy dialout, a "
                                  "następnie zaloguj się ponownie. Symulowane urządzenie demo "
                                  "jest odłączone: wyślij temu programowi SIGUSR2, aby je "
                                  "ponownie podłączyć.",
                                  "Velmora 5.1 by the Velmora team (demo)"}),
    [](const testing::TestParamInfo<AddedTextCase>& info) { return info.param.prefLine; });

}  // namespace
