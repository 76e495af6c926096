// LOAD and SAVE of the page in manufacturer mode, the file dialog replaced by a chooser that
// answers as the user would.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "PageOnBox.h"
#include "record/ConfigRecord.h"
#include "record/FactoryConfig.h"

namespace {

constexpr int kLoadButton = 1073;
constexpr int kSaveButton = 1074;
constexpr int kLcnEdit = 1026;

class PageConfigFileTest : public PageOnBox {
 protected:
  void OpenAsManufacturer(uint8_t model, int language = 0) {
    OperatingModes manufacturer;
    manufacturer.manufacturer = true;
    Open(model, manufacturer, language);
  }
  // Clicks LOAD or SAVE with the user choosing the given path ("" cancels).
  void ChooseFile(int button, const std::string& chosen) {
    m_page->SetFileChooser([this, chosen](const CSetting::FileChoice& choice) {
      m_offered.push_back(choice);
      return chosen;
    });
    Click(button);
  }
  std::filesystem::path ConfigFolder() const { return m_folder.Path() / "config"; }
  std::string LastStripText() const {
    return m_strip.messages.empty() ? "" : m_strip.messages.back().text;
  }

  std::vector<CSetting::FileChoice> m_offered;
};

TEST_F(PageConfigFileTest, SavedFileLoadsBackAndIsWrittenOnTheNextTick) {
  OpenAsManufacturer(121);
  Type(kLcnEdit, "321");
  Tick(10);
  const std::string chosen = (ConfigFolder() / "unit7").string();
  ChooseFile(kSaveButton, chosen);
  ASSERT_EQ(m_offered.size(), 1u);
  EXPECT_TRUE(m_offered[0].save);
  EXPECT_EQ(m_offered[0].title, "Save Configuration");
  EXPECT_EQ(m_offered[0].wildcard, "Config.|*.vqc");
  EXPECT_EQ(std::filesystem::path(m_offered[0].folder), ConfigFolder());
  EXPECT_EQ(LastStripText(), "Saved");
  EXPECT_TRUE(std::filesystem::exists(chosen + ".vqc"));

  Type(kLcnEdit, "999");
  Tick(10);
  NewLines();
  ChooseFile(kLoadButton, chosen);
  ASSERT_EQ(m_offered.size(), 2u);
  EXPECT_FALSE(m_offered[1].save);
  EXPECT_EQ(m_offered[1].title, "Load Configuration");
  EXPECT_EQ(LastStripText(), "Loaded");
  EXPECT_EQ(Text(kLcnEdit), "321");
  EXPECT_EQ(NewLines(), Codes{});

  // The loaded record goes out on the next tick with the logo step, which on this model runs
  // through the box's shell and restarts it; the cycle's own restart then meets silence.
  // The record names no logo file, so the box's logo file is not touched.
  Tick();
  const std::vector<std::string> lines = NewLinesOnceThereAre(6);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(Written(lines[0]).Programs[0].Lcn, 321);
  EXPECT_EQ(lines[1], "70");
  EXPECT_EQ(lines[2].substr(0, 2), "80");
  EXPECT_EQ(lines[3], "20");
}

TEST_F(PageConfigFileTest, CancelledDialogSavesAndSendsNothing) {
  OpenAsManufacturer(142);
  ChooseFile(kSaveButton, "");
  ChooseFile(kLoadButton, "");
  EXPECT_EQ(m_offered.size(), 2u);
  EXPECT_TRUE(m_strip.messages.empty());
  EXPECT_TRUE(std::filesystem::is_empty(ConfigFolder()));
  Tick();
  EXPECT_EQ(NewCodes(), Codes{"40"});
}

// The extension is added unless the name's only dot is that of the model's extension.
TEST_F(PageConfigFileTest, SaveCompletesTheChosenNameWithTheModelsExtension) {
  OpenAsManufacturer(142);
  std::filesystem::create_directories(ConfigFolder() / "site.b");
  const std::pair<const char*, const char*> cases[] = {
      {"plain", "plain.itc"},
      {"kept.itc", "kept.itc"},
      {"upper.ITC", "upper.ITC"},
      {"other.vqc", "other.vqc.itc"},
      {"two.dots.itc", "two.dots.itc.itc"},
      {"site.b/unit", "site.b/unit.itc"},
      {"site.b/unit.itc", "site.b/unit.itc"},
      {"site.b/two.dots.itc", "site.b/two.dots.itc.itc"},
  };
  for (const auto& [chosen, saved] : cases) {
    SCOPED_TRACE(chosen);
    ChooseFile(kSaveButton, (ConfigFolder() / chosen).string());
    EXPECT_EQ(LastStripText(), "Saved");
    EXPECT_TRUE(std::filesystem::exists(ConfigFolder() / saved));
  }
}

std::string FileBytes(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// A refused file leaves the page and the box as they were: nothing goes out on the ticks
// that follow. Model 142's file shares the extension of model 134 and begins like one.
TEST_F(PageConfigFileTest, LoadRefusesTooLongOtherModelsOrUnreadableFilesAndSendsNothing) {
  OpenAsManufacturer(134);
  const std::string ownRecord = FileBytes(EncodeConfigRecord(FactoryConfig(134), 134));
  const std::string otherRecord = FileBytes(EncodeConfigRecord(FactoryConfig(142), 142));
  const struct {
    const char* name;
    std::string content;
    const char* text;
  } cases[] = {
      {"long.itc", ownRecord + std::string(501 - ownRecord.size(), '\0'), "Config. file too long"},
      {"two-programs.itc", otherRecord, "Config. of another model"},
      {"longer-layout.itc", ownRecord + std::string(4, '\0'), "Config. file unreadable"},
      {"cut.itc", ownRecord.substr(0, ownRecord.size() - 3), "Config. file unreadable"},
  };
  for (const auto& file : cases) {
    SCOPED_TRACE(file.name);
    const std::string lcnBefore = Text(kLcnEdit);
    m_notices.beeps = 0;
    ChooseFile(kLoadButton, m_folder.WriteFile(std::string("config/") + file.name, file.content));
    EXPECT_EQ(LastStripText(), file.text);
    EXPECT_EQ(m_strip.messages.back().durationMs, 2000);
    EXPECT_EQ(m_notices.beeps, 1);
    EXPECT_EQ(Text(kLcnEdit), lcnBefore);
    NewLines();
    Tick(2);
    const std::vector<std::string> codes = NewCodes();
    EXPECT_EQ(codes.size(), 2u);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "50"), 0);
  }
  EXPECT_TRUE(m_notices.questions.empty());
}

// A file saved on model 134 and renamed .vqc is not taken by model 121 (it would set the
// output mode to 144 and the table version to 32).
TEST_F(PageConfigFileTest, FileOfATerrestrialModelRenamedForModel121IsRefused) {
  OpenAsManufacturer(121);
  const std::string record = FileBytes(EncodeConfigRecord(FactoryConfig(134), 134));
  const std::string lcnBefore = Text(kLcnEdit);
  ChooseFile(kLoadButton, m_folder.WriteFile("config/renamed.vqc", record));
  EXPECT_EQ(LastStripText(), "Config. of another model");
  EXPECT_EQ(Text(kLcnEdit), lcnBefore);
  NewLines();
  Tick(2);
  const std::vector<std::string> codes = NewCodes();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), "50"), 0);
}

// The model's own layout with one value the page does not allow: the window asks, naming
// the field; the default answer refuses the file.
TEST_F(PageConfigFileTest, OutOfRangeValueAsksAndTheDefaultAnswerSendsNothing) {
  OpenAsManufacturer(142);
  DeviceConfig odd = FactoryConfig(142);
  odd.Programs[1].AudioBitRate = 4;
  odd.Programs[0].Lcn = 55;
  const std::string file =
      m_folder.WriteFile("config/odd.itc", FileBytes(EncodeConfigRecord(odd, 142)));
  ChooseFile(kLoadButton, file);
  ASSERT_EQ(m_notices.questions.size(), 1u);
  EXPECT_EQ(m_notices.questions[0].text,
            "This file's Programs[1].AudioBitRate is out of range: Enter an integer between 0 "
            "and 3.\nLoad it all the same?");
  EXPECT_EQ(LastStripText(), "Config. value out of range: Programs[1].AudioBitRate");
  EXPECT_NE(Text(kLcnEdit), "55");
  NewLines();
  Tick(2);
  EXPECT_EQ(NewCodes(), (Codes{"40", "40"}));

  m_notices.answerYes = true;
  ChooseFile(kLoadButton, file);
  EXPECT_EQ(LastStripText(), "Loaded");
  EXPECT_EQ(Text(kLcnEdit), "55");
  Tick();
  const std::vector<std::string> lines = NewLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(Written(lines[0]).Programs[0].Lcn, 55);
}

// The refusals, the question, the file exchange's own texts and the dialogs' titles speak the
// page's language.
TEST_F(PageConfigFileTest, RefusalsAndTheQuestionSpeakThePagesLanguage) {
  constexpr int kFrench = 1;
  OpenAsManufacturer(142, kFrench);
  const std::string ownRecord = FileBytes(EncodeConfigRecord(FactoryConfig(142), 142));
  const std::string otherRecord = FileBytes(EncodeConfigRecord(FactoryConfig(134), 134));
  DeviceConfig odd = FactoryConfig(142);
  odd.Programs[1].AudioBitRate = 4;
  const struct {
    const char* name;
    std::string content;
    const char* text;
  } cases[] = {
      {"long.itc", ownRecord + std::string(501 - ownRecord.size(), '\0'),
       "Fichier config. trop long"},
      {"one-program.itc", otherRecord, "Config. d'un autre modèle"},
      {"cut.itc", ownRecord.substr(0, ownRecord.size() - 3), "Fichier config. illisible"},
      {"odd.itc", FileBytes(EncodeConfigRecord(odd, 142)),
       "Config. valeur hors limites : Programs[1].AudioBitRate"},
  };
  for (const auto& file : cases) {
    SCOPED_TRACE(file.name);
    ChooseFile(kLoadButton, m_folder.WriteFile(std::string("config/") + file.name, file.content));
    EXPECT_EQ(LastStripText(), file.text);
  }
  ASSERT_EQ(m_notices.questions.size(), 1u);
  EXPECT_EQ(m_notices.questions[0].text,
            "La valeur Programs[1].AudioBitRate de ce fichier est hors limites : Entrez un nombre "
            "entier entre 0 et 3.\nLe charger quand même ?");

  ChooseFile(kSaveButton, (ConfigFolder() / "own.itc").string());
  EXPECT_EQ(LastStripText(), "Enregistré");
  EXPECT_EQ(m_offered.back().title, "Enregistrer la configuration");
  ChooseFile(kLoadButton, (ConfigFolder() / "own.itc").string());
  EXPECT_EQ(LastStripText(), "Chargé");
  EXPECT_EQ(m_offered.back().title, "Charger une configuration");

  const std::string longText(300, 'x');
  Type(1165, longText);
  Type(1167, longText);
  ChooseFile(kSaveButton, (ConfigFolder() / "long").string());
  EXPECT_EQ(LastStripText(), "Config. trop longue, non enregistrée");

  ChooseFile(kLoadButton, (ConfigFolder() / "absent.itc").string());
  EXPECT_EQ(LastStripText(), "Erreur de lecture config.");
}

// Texts too long for a file are not cut to fit: nothing is saved.
// A loaded record whose logo file is missing is still written: the strip says both, and
// names the file the box's logo was not replaced with.
TEST_F(PageConfigFileTest, LoadWithAMissingLogoSaysTheConfigurationWasWrittenAndTheLogoKept) {
  OpenAsManufacturer(142);
  DeviceConfig withLogo = FactoryConfig(142);
  withLogo.LogoName = "gone.dg1";
  withLogo.Programs[0].Lcn = 77;
  ChooseFile(kLoadButton,
             m_folder.WriteFile("config/logo.itc", FileBytes(EncodeConfigRecord(withLogo, 142))));
  NewLines();
  Tick();
  const std::vector<std::string> lines = NewLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(Written(lines[0]).Programs[0].Lcn, 77);
  EXPECT_EQ(LastStripText(),
            "Configuration loaded and written to the box. The box keeps its logo: the logo file "
            "gone.dg1 is missing.");
}

TEST_F(PageConfigFileTest, RecordTooLongForAFileIsNotSaved) {
  OpenAsManufacturer(142);
  const std::string longText(300, 'x');
  Type(1165, longText);
  Type(1167, longText);
  ChooseFile(kSaveButton, (ConfigFolder() / "long").string());
  EXPECT_EQ(LastStripText(), "Config. too long, not saved");
  EXPECT_FALSE(std::filesystem::exists(ConfigFolder() / "long.itc"));
}

}  // namespace
