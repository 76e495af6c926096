#include "lang/Labels.h"

// Only French has letters of its own; the other languages show the English ones.
const char* const DayLetterTable[kDayCount * kLanguageCount] = {
    "M", "L", "M", "M", "M", "M",  // Monday
    "T", "M", "T", "T", "T", "T",  // Tuesday
    "W", "M", "W", "W", "W", "W",  // Wednesday
    "T", "J", "T", "T", "T", "T",  // Thursday
    "F", "V", "F", "F", "F", "F",  // Friday
    "S", "S", "S", "S", "S", "S",  // Saturday
    "S", "D", "S", "S", "S", "S",  // Sunday
};

std::string GetDayLetter(int languageIndex, int day) {
  if (languageIndex < 0 || languageIndex >= kLanguageCount || day < 0 || day >= kDayCount) {
    return {};
  }
  return DayLetterTable[day * kLanguageCount + languageIndex];
}
