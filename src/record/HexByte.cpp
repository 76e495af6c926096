#include "record/HexByte.h"

#include "platform/Utf16.h"

namespace {

unsigned HexDigitValue(char16_t unit) {
  if (unit >= u'0' && unit <= u'9') {
    return unit - u'0';
  }
  if (unit >= u'A' && unit <= u'F') {
    return unit - u'A' + 10;
  }
  if (unit >= u'a' && unit <= u'f') {
    return unit - u'a' + 10;
  }
  return 0;
}

}  // namespace

uint8_t ParseHexByte(std::string_view text) {
  // Characters are counted as UTF-16 units, so a non-ASCII character shifts by one digit.
  unsigned value = 0;
  for (char16_t unit : Utf8ToUtf16(text)) {
    value = value * 16 + HexDigitValue(unit);
  }
  return static_cast<uint8_t>(value & 0xFF);
}
