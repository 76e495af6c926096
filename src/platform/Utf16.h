#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8 in this program; the box's text forms are defined on UTF-16 code units.
// Invalid UTF-8 (overlong forms, encoded surrogates, values above U+10FFFF, cut or stray
// bytes) becomes U+FFFD, one for each longest well-formed start; a lone surrogate in UTF-16
// becomes U+FFFD too.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
