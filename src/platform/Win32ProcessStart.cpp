#include <windows.h>

#include <utility>

#include "platform/ProcessStart.h"
#include "platform/Utf8Path.h"

namespace {

// argument as the C runtime's reading of a command line gives it back: between double quotes
// when it is empty or holds a blank or quote, each quote and the backslashes before it escaped.
std::wstring QuotedArgument(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) {
    return argument;
  }
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  quoted += L'"';
  return quoted;
}

HANDLE HandleOf(std::intptr_t process) {
  return reinterpret_cast<HANDLE>(process);
}

}  // namespace

std::optional<ChildProcess> ChildProcess::Start(const std::vector<std::string>& argv,
                                                Priority priority, const std::string& folder) {
  if (argv.empty()) {
    return std::nullopt;
  }
  std::wstring commandLine;
  for (const std::string& argument : argv) {
    if (!commandLine.empty()) {
      commandLine += L' ';
    }
    commandLine += QuotedArgument(PathFromUtf8(argument).wstring());
  }
  const std::wstring program = PathFromUtf8(argv[0]).wstring();
  const std::wstring workFolder = PathFromUtf8(folder).wstring();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const DWORD flags = CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT |
                      (priority == Priority::Raised ? ABOVE_NORMAL_PRIORITY_CLASS : 0);
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, flags, nullptr,
                      folder.empty() ? nullptr : workFolder.c_str(), &startup, &process)) {
    return std::nullopt;
  }
  CloseHandle(process.hThread);
  return ChildProcess(reinterpret_cast<std::intptr_t>(process.hProcess));
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : m_process(std::exchange(other.m_process, kNoProcess)), m_end(other.m_end) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    if (m_process != kNoProcess) {
      CloseHandle(HandleOf(m_process));
    }
    m_process = std::exchange(other.m_process, kNoProcess);
    m_end = other.m_end;
  }
  return *this;
}

ChildProcess::~ChildProcess() {
  if (m_process != kNoProcess) {
    CloseHandle(HandleOf(m_process));
  }
}

pid_t ChildProcess::Pid() const {
  return m_process == kNoProcess ? -1 : static_cast<pid_t>(GetProcessId(HandleOf(m_process)));
}

std::optional<ProcessEnd> ChildProcess::PollEnd() {
  if (m_end || m_process == kNoProcess) {
    return m_end;
  }
  if (WaitForSingleObject(HandleOf(m_process), 0) != WAIT_OBJECT_0) {
    return std::nullopt;
  }
  DWORD code = 0;
  m_end = GetExitCodeProcess(HandleOf(m_process), &code) ? ProcessEnd{false, static_cast<int>(code)}
                                                         : ProcessEnd{false, kUnknownExitCode};
  return m_end;
}
