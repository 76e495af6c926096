#pragma once

#include <string>
#include <string_view>

// Windows' wide-character calls take UTF-16 in wchar_t; the program's texts are UTF-8.
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);
