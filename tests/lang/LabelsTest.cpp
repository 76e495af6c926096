/*
 * Checks the language tables that `GetLabel` and `GetDayLetter` read, indexed by language then by
 * label or day. Chosen entries are compared word for word. The Polish reboot warning must come
 * back as the English text. Every cell inside the grid must be non-empty, and any index outside it
 * must give empty text. Day letters start on Monday: French has its own letters and every other
 * language repeats the English ones.
 */
#include "lang/Labels.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// These numbers are the column indices the tables use, so English must stay 0 through Spanish 5
// for the cases below to point at the right texts.
constexpr int kEnglish = 0;
constexpr int kFrench = 1;
constexpr int kItalian = 2;
constexpr int kGerman = 3;
constexpr int kPolish = 4;
constexpr int kSpanish = 5;

// One expected cell. The text is compared exactly, so trailing spaces such as the one in "upgrade
// to release " are part of the label.
struct LabelCase {
  int language;
  int id;
  const char* text;
};

// First, last and accented entries of each column: a missing or swapped entry shifts everything
// after it, so the ends of the table show it.
const LabelCase kLabelCases[] = {
    {kEnglish, 0, "Waiting connection..."},
    {kEnglish, 3, "upgrade to release "},
    {kEnglish, 25, "Video PID:"},
    {kEnglish, 35, "WAIT. DO NOT POWER OFF..."},
    {kFrench, 1, "Matériel connecté"},
    {kFrench, 3, "mise à jour en version "},
    {kFrench, 27, "Débit Sym. :"},
    {kFrench, 35, "ATTENDRE. Ne pas mettre hors tension..."},
    {kItalian, 5, "Errore di verfica !"},
    {kItalian, 35, "ATTENDERE. Non spegnere l'unità..."},
    {kGerman, 6, "Überprüfung..."},
    {kGerman, 10, "Modus :"},
    {kGerman, 15, "Pegelsteller :"},
    {kGerman, 35, "WARTEN. Das gerät nicht vomnets nehmen..."},
    {kPolish, 0, "Oczekujące połączenie..."},
    {kPolish, 2, "Błąd konfiguracji"},
    {kPolish, 3, "Dostępna wersja oprog. "},
    {kPolish, 16, "Sieć"},
    {kPolish, 31, "Wart. audio HDMI-PCM :"},
    {kSpanish, 20, "Programa :"},
    {kSpanish, 34, "Texto :"},
    {kSpanish, 35, "ESPERE. No desconecte el equipo de la corriente..."},
};

TEST(LabelTableTest, GivesTheTextOfEachLanguage) {
  for (const auto& c : kLabelCases) {
    // Names the failing cell, because one loop checks every case.
    SCOPED_TRACE(testing::Message() << "language " << c.language << ", label " << c.id);
    EXPECT_EQ(GetLabel(c.language, c.id), c.text);
  }
}

// Polish label 35 must equal English label 35, so Polish users see "WAIT. DO NOT POWER OFF...".
TEST(LabelTableTest, PolishRebootWarningFallsBackToEnglish) {
  EXPECT_EQ(GetLabel(kPolish, 35), GetLabel(kEnglish, 35));
}

// Walks the whole kLanguageCount × kLabelCount grid. Empty text is the out-of-range answer, so an
// empty cell inside the grid would be indistinguishable from a missing label.
TEST(LabelTableTest, EveryLabelHasATextInEveryLanguage) {
  for (int language = 0; language < kLanguageCount; ++language) {
    for (int id = 0; id < kLabelCount; ++id) {
      EXPECT_FALSE(GetLabel(language, id).empty()) << "language " << language << ", label " << id;
    }
  }
}

// Both ends of each index are probed: -1 and the count itself, which is one past the last valid
// index.
TEST(LabelTableTest, OutsideTheTableGivesEmptyText) {
  EXPECT_EQ(GetLabel(kEnglish, -1), "");
  EXPECT_EQ(GetLabel(kEnglish, kLabelCount), "");
  EXPECT_EQ(GetLabel(-1, 0), "");
  EXPECT_EQ(GetLabel(kLanguageCount, 0), "");
}

// Each call returns a one-character string. For example, French day 3 is "J" while every other
// language gives "T".
TEST(DayLetterTableTest, FrenchHasItsOwnLettersOthersRepeatEnglish) {
  const std::string kEnglishWeek = "MTWTFSS";
  const std::string kFrenchWeek = "LMMJVSD";
  for (int language = 0; language < kLanguageCount; ++language) {
    const std::string& expected = language == kFrench ? kFrenchWeek : kEnglishWeek;
    for (int day = 0; day < kDayCount; ++day) {
      EXPECT_EQ(GetDayLetter(language, day), std::string(1, expected[day]))
          << "language " << language << ", day " << day;
    }
  }
}

// A day past either end, and a language index equal to the count, both give empty text.
TEST(DayLetterTableTest, OutsideTheTableGivesEmptyText) {
  EXPECT_EQ(GetDayLetter(kEnglish, -1), "");
  EXPECT_EQ(GetDayLetter(kEnglish, kDayCount), "");
  EXPECT_EQ(GetDayLetter(kLanguageCount, 0), "");
}

}  // namespace
