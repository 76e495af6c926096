/*
 * Converts UTF-8 text to the bytes of a code page by way of UTF-16, accepting only text the page
 * holds exactly. Each direction first measures its result and then converts into a buffer of that
 * size. The bytes are finally decoded again and compared with the first UTF-16 text, so only a
 * lossless round trip is returned. Scripts use the OEM code page.
 */
#include "converter/Win32ScriptCodePage.h"

#include <windows.h>

#include <string>

namespace {

std::optional<std::wstring> WideOf(std::string_view bytes, unsigned codePage) {
  // A zero length from the call means failure, so empty input is answered here.
  if (bytes.empty()) {
    return std::wstring();
  }
  const int size = static_cast<int>(bytes.size());
  // MB_ERR_INVALID_CHARS makes a malformed sequence fail the call rather than turn into a
  // replacement character.
  const int length =
      MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (length <= 0) {
    return std::nullopt;
  }
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), length);
  return wide;
}

std::optional<std::string> BytesOf(const std::wstring& wide, unsigned codePage) {
  if (wide.empty()) {
    return std::string();
  }
  // UTF-8 takes neither the best-fit flag nor the default-character question.
  const bool utf8 = codePage == CP_UTF8;
  // WC_NO_BEST_FIT_CHARS keeps a look-alike from standing in, and usedDefault reports any
  // character that was replaced by the default one.
  const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  BOOL* askDefault = utf8 ? nullptr : &usedDefault;
  const int size = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, askDefault);
  // A failed measure, or a character with no place in the page, ends the conversion with nothing.
  if (length <= 0 || usedDefault) {
    return std::nullopt;
  }
  std::string bytes(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(codePage, flags, wide.data(), size, bytes.data(), length, nullptr,
                      askDefault);
  if (usedDefault) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::optional<std::string> ScriptBytesInCodePage(std::string_view text, unsigned codePage) {
  // Text that is not valid UTF-8 gives nothing.
  const std::optional<std::wstring> wide = WideOf(text, CP_UTF8);
  if (!wide) {
    return std::nullopt;
  }
  std::optional<std::string> bytes = BytesOf(*wide, codePage);
  // Bytes that do not read back in the page as the same UTF-16 text give nothing.
  if (!bytes || WideOf(*bytes, codePage) != wide) {
    return std::nullopt;
  }
  return bytes;
}

unsigned ScriptCodePage() {
  return GetOEMCP();
}
