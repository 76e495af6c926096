// Not a test: ffmpeg.exe for the Windows end-to-end test, which has no Windows ffmpeg. Run by
// the job's batch file under wine, it turns each argument that is a Windows path into the Unix
// path wine gives it and runs the system's own ffmpeg with the arguments, its standard error
// going where the batch file sent this program's, and ends with ffmpeg's exit status.
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <string>

namespace {

constexpr const wchar_t* kLinuxFfmpeg = L"Z:\\usr\\bin\\ffmpeg";

using UnixFileName = char*(CDECL*)(const wchar_t*);

bool IsWindowsPath(const std::wstring& argument) {
  return (argument.size() > 2 && argument[1] == L':' &&
          (argument[2] == L'\\' || argument[2] == L'/')) ||
         argument.starts_with(L"\\\\");
}

// Quoted for the Unix program's argument vector as wine builds it from a command line.
std::wstring Quoted(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  for (const wchar_t c : argument) {
    if (c == L'"' || c == L'\\') {
      quoted += L'\\';
    }
    quoted += c;
  }
  return quoted + L"\"";
}

std::wstring WideOfUtf8(const char* text) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length > 0 ? length - 1 : 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), length);
  return wide;
}

}  // namespace

int main() {
  const auto unixFileName = reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
  if (unixFileName == nullptr) {
    fprintf(stderr, "ffmpeg.exe: runs only under wine\n");
    return 127;
  }
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::wstring commandLine = Quoted(kLinuxFfmpeg);
  for (int i = 1; i < count; ++i) {
    std::wstring argument = arguments[i];
    if (IsWindowsPath(argument)) {
      char* unixPath = unixFileName(argument.c_str());
      if (unixPath == nullptr) {
        fprintf(stderr, "ffmpeg.exe: no Unix path for argument %d\n", i);
        return 127;
      }
      argument = WideOfUtf8(unixPath);
      HeapFree(GetProcessHeap(), 0, unixPath);
    }
    commandLine += L" " + Quoted(argument);
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(kLinuxFfmpeg, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process)) {
    fprintf(stderr, "ffmpeg.exe: cannot start %ls (error %lu)\n", kLinuxFfmpeg, GetLastError());
    return 127;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  return static_cast<int>(code);
}
