/*
 * Picks a bit rate either from a list selection or from typed text. A selection that is in range
 * wins. Otherwise the trimmed text is matched against kBitRateItems, ignoring case, and the
 * matching index is looked up in BitRateTable, so both tables must line up by index.
 */
#include "converter/BitRate.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

std::string_view TrimSpaces(std::string_view text) {
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && isSpace(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) ==
           std::toupper(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::optional<int> ChooseBitRate(int selection, const std::string& text) {
  // A negative selection, such as -1 for none, falls through to the typed text.
  if (selection >= 0 && static_cast<size_t>(selection) < BitRateTable.size()) {
    return BitRateTable[static_cast<size_t>(selection)];
  }
  const std::string_view typed = TrimSpaces(text);
  for (size_t i = 0; i < kBitRateItems.size(); ++i) {
    if (EqualIgnoringCase(typed, kBitRateItems[i])) {
      return BitRateTable[i];
    }
  }
  return std::nullopt;
}

std::string UnknownBitRateMessage(const std::string& text) {
  // The message names only the first two items.
  return "Unknown bit rate \"" + text + "\": choose " + kBitRateItems[0] + " or " +
         kBitRateItems[1] + ".";
}
