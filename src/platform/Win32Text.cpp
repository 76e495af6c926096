/*
 * Converts UTF-8 to and from Windows wide strings through the UTF-16 helpers, copying units one
 * for one between char16_t and wchar_t.
 */
#include "platform/Win32Text.h"

#include "platform/Utf16.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide characters are UTF-16 units");

std::wstring WideFromUtf8(std::string_view utf8) {
  const std::u16string units = Utf8ToUtf16(utf8);
  return std::wstring(units.begin(), units.end());
}

std::string Utf8FromWide(std::wstring_view wide) {
  return Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
}
