/*
 * Translates between UTF-8 text and the box's one-byte, zero-ended text through one 256-entry
 * display table, built on first use. Decoding maps each byte through the table. Encoding keeps a
 * UTF-16 unit only if it appears anywhere among the table's values.
 */
#include "record/DeviceText.h"

#include "platform/Utf16.h"

namespace {

constexpr char16_t kShownAsDot = u'.';

char16_t DisplayCharOf(unsigned byte) {
  if (byte < 0x20 || (byte >= 0x7F && byte <= 0xA0)) {
    return kShownAsDot;
  }
  if (byte == 0x22) {
    return u'\'';
  }
  if (byte == 0xAD) {
    return u'-';
  }
  return static_cast<char16_t>(byte);
}

std::u16string BuildDeviceCharTable() {
  std::u16string table(256, u'\0');
  for (unsigned byte = 0; byte < 256; ++byte) {
    table[byte] = DisplayCharOf(byte);
  }
  return table;
}

// The search covers the table's values, not its indexes, so a double quote, which no byte displays
// as, is not shown.
bool IsShownByTable(char16_t unit) {
  return DeviceCharTable().find(unit) != std::u16string::npos;
}

}  // namespace

const std::u16string& DeviceCharTable() {
  static const std::u16string table = BuildDeviceCharTable();
  return table;
}

std::optional<std::string> DecodeDeviceText(const uint8_t* bytes, size_t length, size_t& position) {
  std::u16string shown;
  for (size_t i = position; i < length; ++i) {
    if (bytes[i] == 0) {
      position = i + 1;
      return Utf16ToUtf8(shown);
    }
    shown += DeviceCharTable()[bytes[i]];
  }
  return std::nullopt;
}

void EncodeDeviceText(std::string_view text, std::vector<uint8_t>& buffer) {
  for (char16_t unit : Utf8ToUtf16(text)) {
    buffer.push_back(IsShownByTable(unit) ? static_cast<uint8_t>(unit & 0xFF) : kShownAsDot);
  }
  buffer.push_back(0);
}
