#pragma once

#include <string>

// The configurator's translated texts. Both tables are constant for the whole run; a caller
// passes the language chosen at start-up and gets a UTF-8 copy of the text.

// Column order of both tables: 0 English, 1 French, 2 Italian, 3 German, 4 Polish, 5 Spanish.
constexpr int kLanguageCount = 6;
constexpr int kLabelCount = 36;
constexpr int kDayCount = 7;

// The labels the program shows by id outside the settings page's layout, which names its own.
constexpr int kLabelWaiting = 0;
constexpr int kLabelConnected = 1;
constexpr int kLabelConfigurationError = 2;
constexpr int kLabelUpgradeTo = 3;
constexpr int kLabelWriteError = 4;
constexpr int kLabelRebooting = 7;
constexpr int kLabelDoNotPowerOff = 35;  // also while the box restarts after a write

// Label id i in language l is element i * kLanguageCount + l.
extern const char* const LabelTable[kLabelCount * kLanguageCount];
// Weekday d (0 Monday to 6 Sunday) in language l is element d * kLanguageCount + l.
extern const char* const DayLetterTable[kDayCount * kLanguageCount];

// The text of labelId (0..35) in languageIndex (0..5); empty for an id or language outside
// the table, so a wrong constant shows as a missing caption instead of reading past the table.
std::string GetLabel(int languageIndex, int labelId);

// The one-letter name of day (0 Monday to 6 Sunday) in languageIndex; empty outside the table.
std::string GetDayLetter(int languageIndex, int day);
