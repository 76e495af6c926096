#include <array>
#include <cwchar>

#include "platform/PortList.h"
#include "platform/Win32RegistrySerialComm.h"
#include "platform/Win32Text.h"

namespace {

constexpr DWORD kNameChars = 512;
constexpr DWORD kDataBytes = 2048;

// Registry strings need not end with a null, and may hold one before their end.
std::string TextOfData(const BYTE* data, DWORD bytes) {
  std::wstring text(reinterpret_cast<const wchar_t*>(data), bytes / sizeof(wchar_t));
  text.resize(std::wcslen(text.c_str()));
  return Utf8FromWide(text);
}

}  // namespace

std::optional<std::vector<SerialCommEntry>> ReadSerialCommMap(HKEY root, const wchar_t* subKey) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, subKey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::vector<SerialCommEntry> entries;
  std::array<wchar_t, kNameChars> name{};
  std::array<BYTE, kDataBytes> data{};
  for (DWORD index = 0;; ++index) {
    DWORD nameChars = kNameChars;
    DWORD dataBytes = kDataBytes;
    const LONG result = RegEnumValueW(key, index, name.data(), &nameChars, nullptr, nullptr,
                                      data.data(), &dataBytes);
    if (result == ERROR_MORE_DATA) {
      continue;
    }
    // Any other failure would repeat at every later index, so it ends the walk as well.
    if (result != ERROR_SUCCESS) {
      break;
    }
    entries.push_back({Utf8FromWide(std::wstring_view(name.data(), nameChars)),
                       TextOfData(data.data(), dataBytes)});
  }
  RegCloseKey(key);
  return entries;
}

std::vector<std::string> ListUsbSerialPorts() {
  const auto map = ReadSerialCommMap(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM");
  return map ? UsbSerialPortsOf(*map) : std::vector<std::string>();
}
