/*
 * Quotes text as one sh word; sh carries any text, so no reason is ever returned.
 */
#include "converter/ShellQuote.h"

std::string QuoteForShell(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      // Closes the quote, adds an escaped quote, then reopens it: it's becomes 'it'\''s'.
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  quoted += '\'';
  return quoted;
}

std::string UnquotableReason(std::string_view) {
  return {};
}
