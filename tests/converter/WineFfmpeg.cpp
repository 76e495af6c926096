// Not a test: ffmpeg.exe for the Windows end-to-end test, which has no Windows ffmpeg. Run by
// the job's batch file under wine, it turns each argument that is a Windows path into the Unix
// path wine gives it and runs the system's own ffmpeg with the arguments. wine starts a Unix
// program detached, with neither the Windows standard handles nor a way to learn its exit
// status, so a small sh script runs ffmpeg with its standard error in a file, which this
// program copies to its own standard error as it grows, and leaves ffmpeg's exit status in
// another file, with which this program ends.
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <cstdio>
#include <string>

namespace {

constexpr const wchar_t* kShell = L"Z:\\bin\\sh";
constexpr const char* kRunner =
    "err=$1; status=$2; shift 2\n"
    "/usr/bin/ffmpeg -nostdin \"$@\" 2>\"$err\" </dev/null\n"
    "echo $? >\"$status.part\" && mv \"$status.part\" \"$status\"\n";
constexpr DWORD kPollMs = 100;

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

std::wstring UnixPath(UnixFileName unixFileName, const std::wstring& path) {
  char* unixPath = unixFileName(path.c_str());
  if (unixPath == nullptr) {
    return {};
  }
  std::wstring wide = WideOfUtf8(unixPath);
  HeapFree(GetProcessHeap(), 0, unixPath);
  return wide;
}

HANDLE OpenShared(const std::wstring& path) {
  return CreateFileW(path.c_str(), GENERIC_READ,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Copies what was added to the file since the last call to standard error.
void CopyAdded(const std::wstring& path, HANDLE& file) {
  if (file == INVALID_HANDLE_VALUE) {
    file = OpenShared(path);
  }
  char buffer[4096];
  DWORD n = 0;
  DWORD written = 0;
  while (file != INVALID_HANDLE_VALUE && ReadFile(file, buffer, sizeof buffer, &n, nullptr) &&
         n > 0) {
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), buffer, n, &written, nullptr);
  }
}

int Fail(const char* why) {
  fprintf(stderr, "ffmpeg.exe: %s\n", why);
  return 127;
}

}  // namespace

int main() {
  const auto unixFileName = reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
  if (unixFileName == nullptr) {
    return Fail("runs only under wine");
  }
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring base =
      std::wstring(temp) + L"norvane-wine-ffmpeg-" + std::to_wstring(GetCurrentProcessId());
  const std::wstring runner = base + L".sh";
  const std::wstring err = base + L".err";
  const std::wstring status = base + L".status";
  FILE* script = _wfopen(runner.c_str(), L"wb");
  if (script == nullptr) {
    return Fail("cannot write its runner script");
  }
  fputs(kRunner, script);
  fclose(script);

  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::wstring commandLine = Quoted(L"/bin/sh") + L" " + Quoted(UnixPath(unixFileName, runner)) +
                             L" " + Quoted(UnixPath(unixFileName, err)) + L" " +
                             Quoted(UnixPath(unixFileName, status));
  for (int i = 1; i < count; ++i) {
    const std::wstring argument = arguments[i];
    const std::wstring passed =
        IsWindowsPath(argument) ? UnixPath(unixFileName, argument) : argument;
    if (passed.empty()) {
      return Fail("an argument has no Unix path");
    }
    commandLine += L" " + Quoted(passed);
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(kShell, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return Fail("cannot start /bin/sh");
  }
  HANDLE errFile = INVALID_HANDLE_VALUE;
  for (;;) {
    const bool ended = GetFileAttributesW(status.c_str()) != INVALID_FILE_ATTRIBUTES;
    CopyAdded(err, errFile);
    if (ended) {
      break;
    }
    Sleep(kPollMs);
  }
  if (errFile != INVALID_HANDLE_VALUE) {
    CloseHandle(errFile);
  }
  int code = 1;
  if (FILE* end = _wfopen(status.c_str(), L"rb")) {
    if (fscanf(end, "%d", &code) != 1) {
      code = 1;
    }
    fclose(end);
  }
  DeleteFileW(runner.c_str());
  DeleteFileW(err.c_str());
  DeleteFileW(status.c_str());
  return code;
}
