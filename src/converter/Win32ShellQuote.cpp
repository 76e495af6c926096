/*
 * Builds a double-quoted word for a Windows command line from a text, and says why a text cannot
 * be put in such a word.
 */
#include "converter/Win32ShellQuote.h"

#include "converter/ShellQuote.h"

std::string WithEndingBackslashesDoubled(std::string_view text) {
  size_t endingBackslashes = 0;
  // Counts backslashes from the end only, so a text ending in two backslashes gets two more, four
  // in all.
  while (endingBackslashes < text.size() && text[text.size() - 1 - endingBackslashes] == '\\') {
    ++endingBackslashes;
  }
  std::string doubled(text);
  doubled.append(endingBackslashes, '\\');
  return doubled;
}

std::string QuoteForShell(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : WithEndingBackslashesDoubled(text)) {
    quoted += c;
    if (c == '%') {
      quoted += '%';
    }
  }
  quoted += '"';
  return quoted;
}

std::string UnquotableReason(std::string_view text) {
  for (const char c : text) {
    if (c == '"') {
      return kHoldsDoubleQuote;
    }
    // The unsigned cast keeps bytes of 0x80 and above (parts of UTF-8 characters) from reading as
    // negative, so they pass.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      return kHoldsControlCharacter;
    }
  }
  return {};
}
