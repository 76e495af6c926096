// The window's own texts beyond the label table follow pref.txt as the labels do: the real
// window, started from a folder whose pref.txt names the language, on a simulated box.
#include <gtest/gtest.h>
#include <wx/stattext.h>

#include <memory>
#include <optional>
#include <string>

#include "app/CLumoxIfaceDlg.h"
#include "app/StartupValues.h"
#include "config/CSetting.h"
#include "config/ConfigRecord.h"
#include "config/FactoryConfig.h"
#include "service/CInfo.h"
#include "sim/BackgroundBox.h"
#include "support/RecordingStatusStrip.h"
#include "support/TempFolder.h"

namespace {

constexpr int kLoadButton = 1073;
constexpr uint8_t kModel = 134;

struct AddedTextCase {
  const char* prefLine;
  const char* unreadable;      // a LOAD of a file that is no model's record
  const char* logoMissing;     // a loaded record naming a logo the logos folder does not hold
  const char* logsCannotOpen;  // the log button with no log folder; %1 the log file
};

class WindowAddedTextsTest : public testing::TestWithParam<AddedTextCase> {
 protected:
  // The window goes before the link it has given its strip to.
  ~WindowAddedTextsTest() override { m_window.reset(); }

  // A manufacturer's window, connected to the box.
  void OpenConnected() {
    m_folder.WriteFile("pref.txt", std::string(GetParam().prefLine) + "\r\n");
    m_folder.WriteFile("firmware/manufacturer.txt", "");
    m_program.startup = LoadStartupValues(m_folder.Path().string(), std::nullopt);
    m_program.startup.LogFolder = (m_folder.Path() / "no-such-folder").string();
    SimOptions options;
    options.modelCode = kModel;
    ASSERT_TRUE(m_box.Start(options));
    m_program.ports.list = [path = m_box.Path()] { return std::vector<std::string>{path}; };
    m_window = std::make_unique<CLumoxIfaceDlg>(nullptr, m_program, m_notices);
    m_window->Show();
    m_window->HandleTimer(CLumoxIfaceDlg::kConnectTimer);
    ASSERT_TRUE(m_window->Page().IsShown());
  }
  // LOAD, the user choosing a file of the config folder with the given content.
  void Load(const std::string& name, const std::string& content) {
    const std::string path = m_folder.WriteFile("config/" + name, content).string();
    m_window->Page().SetFileChooser([path](const CSetting::FileChoice&) { return path; });
    wxCommandEvent click(wxEVT_BUTTON, kLoadButton);
    m_window->Page().FindWindow(kLoadButton)->ProcessWindowEvent(click);
  }
  void ClickLogButton() {
    wxWindow* button = m_window->Strip().FindWindow(CInfo::kIdLogButton);
    wxCommandEvent click(wxEVT_BUTTON, CInfo::kIdLogButton);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
  }
  void TickPage() {
    wxTimerEvent tick(m_window->Page().PageTimer());
    m_window->Page().ProcessWindowEvent(tick);
  }
  std::string StripText() {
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
  Load("garbage.itc", std::string(20, 'g'));
  EXPECT_EQ(StripText(), GetParam().unreadable);
}

TEST_P(WindowAddedTextsTest, MissingLogoOfALoadedFileIsSaidInTheStartupLanguage) {
  OpenConnected();
  DeviceConfig record = FactoryConfig(kModel);
  record.LogoName = "gone.dg1";
  const std::vector<uint8_t> bytes = EncodeConfigRecord(record, kModel);
  Load("gone-logo.itc", std::string(bytes.begin(), bytes.end()));
  ASSERT_EQ(StripText(), "Loaded");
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
  const size_t mark = expected.find("%1");
  ASSERT_NE(mark, std::string::npos);
  // The file is named after the time of the click, which the test does not choose.
  EXPECT_EQ(text.substr(0, mark + folder.size()), expected.substr(0, mark) + folder) << text;
  EXPECT_TRUE(text.size() > expected.size() &&
              text.compare(text.size() - (expected.size() - mark - 2), std::string::npos, expected,
                           mark + 2) == 0)
      << text;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, WindowAddedTextsTest,
    testing::Values(AddedTextCase{"EN", "Config. file unreadable", "Logo file not found",
                                  "Logs not saved: %1 cannot be written"},
                    AddedTextCase{"FR", "Fichier config. illisible", "Fichier logo introuvable",
                                  "Journaux non enregistrés : impossible d'écrire %1"},
                    AddedTextCase{"DE", "Konfig.-Datei unlesbar", "Logodatei nicht gefunden",
                                  "Protokolle nicht gespeichert: %1 kann nicht geschrieben werden"},
                    AddedTextCase{"PO", "Plik konfig. nieczytelny", "Nie znaleziono pliku logo",
                                  "Dzienniki nie zapisane: nie można zapisać %1"}),
    [](const testing::TestParamInfo<AddedTextCase>& info) { return info.param.prefLine; });

}  // namespace
