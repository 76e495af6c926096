/*
 * Reads a date or time field: 1 to maxDigits decimal digits give their value, anything else gives
 * -1.
 */
#include "service/DecimalField.h"

#include <cctype>

int ReadDecimalField(std::string_view text, size_t maxDigits) {
  if (text.empty() || text.size() > maxDigits) {
    return -1;
  }
  int value = 0;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) {
      return -1;
    }
    value = value * 10 + (c - '0');
  }
  return value;
}
