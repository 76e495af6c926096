#pragma once

#include <cstdint>
#include <string_view>

// The byte typed into one of the MAC edits. Every character is folded in as a hex digit,
// value * 16 + digit, a character that is not a hex digit counting 0; only the low 8 bits
// are kept, so "1G" is 0x10, "abc" is 0xBC and an empty text is 0.
uint8_t ParseHexByte(std::string_view text);
