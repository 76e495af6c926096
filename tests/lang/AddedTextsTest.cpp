/*
 * Tests the table of added texts and its lookup GetAddedText, which takes a language column and an
 * AddedText id. Every row must sit at the index of its id and hold a text in every language. Each
 * translation must keep the English text's %1 to %3 placeholders and its closing space. Whole
 * sentences must start with a capital or with %1. Lookups outside the table must give empty text.
 * A hand-written sample pins exact texts so that a row or column shifted out of place is caught.
 */
#include "lang/AddedTexts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace {

// Column indices of the translations. Column 0 is English, the text the other tests compare
// against.
constexpr int kFrench = 1;
constexpr int kItalian = 2;
constexpr int kGerman = 3;
constexpr int kPolish = 4;
constexpr int kSpanish = 5;

// Casting a row number to an id is sound because the first test checks that every row's id equals
// its index.
AddedText IdAt(int row) {
  return static_cast<AddedText>(row);
}

TEST(AddedTextsTest, EveryRowSitsAtItsOwnIdAndHasATextInEveryLanguage) {
  for (int row = 0; row < kAddedTextCount; ++row) {
    SCOPED_TRACE(row);
    // GetAddedText can only index the table by id if this holds for every row.
    EXPECT_EQ(static_cast<int>(AddedTextTable[row].id), row);
    for (int language = 0; language < kLanguageCount; ++language) {
      SCOPED_TRACE(language);
      // ASSERT stops this row at a null text, before GetAddedText reads it.
      ASSERT_NE(AddedTextTable[row].texts[language], nullptr);
      EXPECT_FALSE(GetAddedText(language, IdAt(row)).empty());
    }
  }
}

// A translation that drops a placeholder loses the field or warning it stands for, and one
// that drops the closing space of a text the caller appends a path to glues the two.
TEST(AddedTextsTest, TranslationsKeepThePlaceholdersAndTheClosingSpaceOfTheEnglishText) {
  for (int row = 0; row < kAddedTextCount; ++row) {
    const std::string english = GetAddedText(0, IdAt(row));
    // Starts at 1 because column 0 is the English text each translation is compared with.
    for (int language = 1; language < kLanguageCount; ++language) {
      SCOPED_TRACE(english + " in language " + std::to_string(language));
      const std::string text = GetAddedText(language, IdAt(row));
      for (const char* marker : {"%1", "%2", "%3"}) {
        // Only the markers the English text uses are required. Extra markers in a translation are
        // not checked.
        if (english.find(marker) != std::string::npos) {
          EXPECT_NE(text.find(marker), std::string::npos) << marker;
        }
      }
      // Both end in a space or neither does. For example, the French kBackupSaved ends "dans " as
      // its English text does, so a path appended after it stays apart.
      EXPECT_EQ(english.back() == ' ', text.back() == ' ') << text;
    }
  }
}

// What a message box or the strip says as a whole starts as a sentence in every language: a
// capital, or the file it is about. Only the parts that other texts take in are left out.
TEST(AddedTextsTest, SentencesStartWithACapitalOrTheirFileInEveryLanguage) {
  // Texts that are only taken into other texts: fragments, reasons, title marks. They may start in
  // lower case or with a space.
  const std::set<AddedText> kParts = {
      AddedText::kBackupNoRecord,        AddedText::kBackupTooLong, AddedText::kBackupCannotWrite,
      AddedText::kWriteAfterEdit,        AddedText::kWriteOfLevel,  AddedText::kWriteOfLoadedFile,
      AddedText::kWriteOfFactoryDefault, AddedText::kWriteFinal,    AddedText::kPartFirmware,
      AddedText::kPartHardware,          AddedText::kDemoTitleMark, AddedText::kPortMissing,
      AddedText::kPortPermission,        AddedText::kPortBusy,      AddedText::kPortNotATerminal,
      AddedText::kPortCannotOpen,        AddedText::kPortNoAnswer,  AddedText::kPlanRates,
      AddedText::kPlanNoChannel,
  };
  for (int row = 0; row < kAddedTextCount; ++row) {
    const AddedText id = IdAt(row);
    if (kParts.contains(id)) {
      continue;
    }
    for (int language = 0; language < kLanguageCount; ++language) {
      const std::string text = GetAddedText(language, id);
      SCOPED_TRACE(text);
      ASSERT_FALSE(text.empty());
      // Passes when the text starts with %1 or its first byte is not a lowercase letter. In the
      // default C locale islower is false for bytes above 127, so a text that starts with a
      // multibyte letter always passes this check.
      EXPECT_TRUE(text.rfind("%1", 0) == 0 || !std::islower(static_cast<unsigned char>(text[0])));
    }
  }
}

// A language of -1 or kLanguageCount, an id of kCount or an id of -1 each give an empty string
// rather than a read outside the table.
TEST(AddedTextsTest, OutsideTheTableIsEmpty) {
  EXPECT_EQ(GetAddedText(-1, AddedText::kConfigUnreadable), "");
  EXPECT_EQ(GetAddedText(kLanguageCount, AddedText::kConfigUnreadable), "");
  EXPECT_EQ(GetAddedText(0, AddedText::kCount), "");
  EXPECT_EQ(GetAddedText(0, static_cast<AddedText>(-1)), "");
}

// One expected text: the language column, the id and the exact text.
struct AddedCase {
  int language;
  AddedText id;
  const char* text;
};

// The first and last rows and the accented ones, written out by hand: a row or column out of
// place shifts every text after it.
const AddedCase kAddedCases[] = {
    {0, AddedText::kConfigFileTooLong, "Config. file too long"},
    {kSpanish, AddedText::kPortNoAnswer, "sin respuesta"},
    {kFrench, AddedText::kPortBusy, "occupé (tenu par un autre programme)"},
    {kGerman, AddedText::kConfigReadError, "Lesefehler Konfig."},
    {kPolish, AddedText::kConfigWriteError, "Błąd zapisu konfig."},
    {kFrench, AddedText::kUpgradeNotTaken,
     "Le boîtier indique toujours %1 %2 après la mise à jour en %3."},
    {kGerman, AddedText::kImageEmpty, "%1 ist leer; sie wird nicht an das Gerät gesendet."},
    {kPolish, AddedText::kWriteFailed, "Zapis nieudany (%1): urządzenie go nie otrzymało."},
    {kSpanish, AddedText::kEnterCharacters, "Introduzca como máximo %1 caracteres."},
    {kFrench, AddedText::kConfigFileTooLong, "Fichier config. trop long"},
    {kSpanish, AddedText::kConfigFileTooLong, "Fichero config. demasiado largo"},
    {0, AddedText::kConfigUnreadable, "Config. file unreadable"},
    {kFrench, AddedText::kConfigUnreadable, "Fichier config. illisible"},
    {kItalian, AddedText::kConfigUnreadable, "File config. illeggibile"},
    {kGerman, AddedText::kConfigUnreadable, "Konfig.-Datei unlesbar"},
    {kPolish, AddedText::kConfigUnreadable, "Plik konfig. nieczytelny"},
    {kSpanish, AddedText::kConfigUnreadable, "Fichero config. ilegible"},
    {kFrench, AddedText::kConfigOtherModel, "Config. d'un autre modèle"},
    {kFrench, AddedText::kConfigOutsidePageQuestion,
     "La valeur %1 de ce fichier est hors limites : %2\nLe charger quand même ?"},
    {kGerman, AddedText::kConfigOutsidePage, "Konfig.-Wert außerhalb des Bereichs: %1"},
    {kPolish, AddedText::kConfigNotSaved, "Konfig. za długa, nie zapisano"},
    {kGerman, AddedText::kLogoTooLarge, "Logodatei zu groß"},
    {kSpanish, AddedText::kLogoEmpty, "Fichero de logo vacío"},
    {kItalian, AddedText::kLogoNotWritten, "Logo non scritto: l'unità non l'ha confermato"},
    {kFrench, AddedText::kBackupSaved, "Configuration enregistrée dans "},
    {kFrench, AddedText::kBackupFailed, "Échec de la sauvegarde de la configuration : "},
    {0, AddedText::kBackupCannotWrite, "cannot write "},
    {kSpanish, AddedText::kBackupCannotWrite, "no se puede escribir "},
    {0, AddedText::kLogsCannotOpen, "Logs not saved: %1 cannot be written"},
    {kGerman, AddedText::kLogsCannotOpen,
     "Protokolle nicht gespeichert: %1 kann nicht geschrieben werden"},
    {0, AddedText::kLogsCannotWrite, "Logs not saved: cannot write "},
    {kFrench, AddedText::kLogsCannotWrite, "Journaux non enregistrés : écriture impossible dans "},
    {0, AddedText::kLogsNoneRead, "No logs saved: neither log file could be read from the box"},
    {kItalian, AddedText::kLogsNoneRead,
     "Nessun log salvato: nessuno dei due file di log è stato letto dall'unità"},
    {0, AddedText::kLogsIncomplete,
     "Logs incomplete: the copy of %1 broke off; what arrived is in "},
    {kSpanish, AddedText::kLogsIncomplete,
     "Registros incompletos: la copia de %1 se interrumpió; lo recibido está en "},
    {0, AddedText::kLogsBoxSilent, "No logs saved: the box stopped answering"},
    {kGerman, AddedText::kLogsBoxSilent,
     "Keine Protokolle gespeichert: das Gerät antwortet nicht mehr"},
    {kPolish, AddedText::kLogButtonTip, "Zapisz dzienniki urządzenia"},
    {0, AddedText::kPortsLookedAt, "Looking for the box on: "},
    {kItalian, AddedText::kNoPortFound,
     "Nessuna porta seriale USB trovata: collegare l'unità con il suo cavo USB e accenderla."},
    {0, AddedText::kDemoHowTo,
     "No box at hand? Start the program as \"velmora --demo\" to try it with a simulated box."},
    {0, AddedText::kDemoFromStartMenu,
     "No box at hand? Start \"Velmora (demo with a simulated box)\" from the Start menu to try the "
     "program with a simulated box."},
    {kGerman, AddedText::kDemoFromStartMenu,
     "Kein Gerät zur Hand? Starten Sie \"Velmora (demo with a simulated box)\" im Startmenü, um "
     "das Programm mit einem simulierten Gerät zu testen."},
    {kSpanish, AddedText::kPermissionHint,
     "Sin permiso para abrir %1: añada su usuario al grupo dialout y vuelva a iniciar sesión."},
    {0, AddedText::kDemoTitleMark, " (demo)"},
    {kFrench, AddedText::kDemoTitleMark, " (démo)"},
    {kSpanish, AddedText::kDemoTitleMark, " (demo)"},
};

TEST(AddedTextsTest, TextsReadAsWritten) {
  for (const auto& c : kAddedCases) {
    SCOPED_TRACE(c.text);
    // Exact comparison, so accents, trailing spaces, escaped quotes and line breaks must all
    // match.
    EXPECT_EQ(GetAddedText(c.language, c.id), c.text);
  }
}

}  // namespace
