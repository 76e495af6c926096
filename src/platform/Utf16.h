#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8 in this program; the box's text forms are defined on UTF-16 code units.
// Invalid UTF-8 sequences become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
