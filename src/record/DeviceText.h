#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The box's own text form: one byte per character, ended by a zero byte, no length prefix.

// The display character of every byte value, as 256 UTF-16 code units: ISO 8859-1, except
// that control bytes and 0x7F..0xA0 show as ".", 0x22 as an apostrophe and 0xAD as "-".
const std::u16string& DeviceCharTable();

// Reads the text that starts at bytes[position] and ends at the next zero byte within the
// first `length` bytes, and moves position past that zero byte. Without such a zero byte
// the text is unreadable: nullopt, position unchanged.
std::optional<std::string> DecodeDeviceText(const uint8_t* bytes, size_t length, size_t& position);

// Appends the device bytes of text and its zero byte. Each UTF-16 code unit that the table
// can show travels as its low byte; any other unit (a double quote, a soft hyphen, a
// non-breaking space, anything above U+00FF, each half of a surrogate pair) travels as ".".
void EncodeDeviceText(std::string_view text, std::vector<uint8_t>& buffer);
