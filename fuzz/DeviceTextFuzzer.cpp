// The box's text forms. Input: byte 0 is the narrow-text buffer size, the rest is read both as
// device bytes (a run of zero-ended texts) and as a UTF-8 text from the program.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "link/BoxCommands.h"
#include "platform/Utf16.h"
#include "record/DeviceText.h"

namespace {

// The characters that travel as themselves; every other one travels as ".".
bool Encodable(char16_t unit) {
  return (unit >= 0x20 && unit <= 0x7E && unit != 0x22) ||
         (unit >= 0xA1 && unit <= 0xFF && unit != 0xAD);
}

// Every text in the bytes: each is read once, and what the page shows is written back as it
// is shown.
void CheckDecoding(const uint8_t* bytes, size_t length) {
  size_t position = 0;
  while (position < length) {
    const size_t start = position;
    const std::optional<std::string> text = DecodeDeviceText(bytes, length, position);
    if (!text) {
      Require(position == start, "an unended text leaves the position");
      return;
    }
    Require(position > start && position <= length, "a text moves the position forward");
    Require(Utf8ToUtf16(*text).size() == position - start - 1, "one character per byte");
    std::vector<uint8_t> written;
    EncodeDeviceText(*text, written);
    size_t again = 0;
    Require(DecodeDeviceText(written.data(), written.size(), again) == text,
            "a shown text is written back as shown");
  }
}

void CheckEncoding(std::string_view text) {
  const std::u16string units = Utf8ToUtf16(text);
  Require(Utf8ToUtf16(Utf16ToUtf8(units)) == units, "UTF-16 survives a trip through UTF-8");
  std::vector<uint8_t> written;
  EncodeDeviceText(text, written);
  Require(written.size() == units.size() + 1 && written.back() == 0,
          "one byte per code unit, then the zero");
  for (size_t i = 0; i < units.size(); ++i) {
    const uint8_t expected = Encodable(units[i]) ? static_cast<uint8_t>(units[i]) : '.';
    Require(written[i] == expected, "a code unit travels as itself or as a dot");
  }
}

// The buffer is exactly `capacity` bytes on the heap, so a write past it is caught.
void CheckNarrowText(const std::string& text, size_t capacity) {
  const std::u16string units = Utf8ToUtf16(text);
  const auto buffer = std::make_unique<uint8_t[]>(capacity);
  const size_t n = ToNarrowText(text, buffer.get(), capacity);
  if (units.size() + 1 > capacity) {
    Require(n == 0, "a text that does not fit is refused");
    return;
  }
  Require(n == units.size() + 1 && buffer[n - 1] == 0, "the whole text and its zero");
  for (size_t i = 0; i < units.size(); ++i) {
    Require(buffer[i] == static_cast<uint8_t>(units[i] & 0xFF), "each unit's low byte");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) {
    return 0;
  }
  const uint8_t* rest = data + 1;
  const size_t length = size - 1;
  CheckDecoding(rest, length);
  const std::string text(reinterpret_cast<const char*>(rest), length);
  CheckEncoding(text);
  CheckNarrowText(text, data[0]);
  return 0;
}
