/*
 * Turns a Windows error code into UTF-8 text by asking the system for its message and trimming the
 * ending. A code the system has no text for comes back as "error N".
 */
#include <windows.h>

#include "platform/SystemError.h"
#include "platform/Win32Text.h"

std::string SystemErrorText(int code) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  if (length == 0) {
    return "error " + std::to_string(code);
  }
  std::wstring message(text, length);
  // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system allocate text, so it is freed with LocalFree
  // once copied into message.
  LocalFree(text);
  // The system's texts end with a full stop and a line break.
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                              message.back() == L'.' || message.back() == L' ')) {
    message.pop_back();
  }
  return Utf8FromWide(message);
}
