/*
 * Starts and watches a child process on Windows with CreateProcessW, from a quoted UTF-16 command
 * line and a Unicode environment block. Only the process handle is kept, as an integer in
 * m_process; a move hands it over and leaves kNoProcess behind. The destructor and move assignment
 * close the handle without ending the child. PollEnd checks with a zero wait and keeps the exit
 * code once the child has ended.
 */
#include <windows.h>

#include <cwchar>
#include <string_view>
#include <utility>

#include "platform/ProcessStart.h"
#include "platform/Utf8Path.h"
#include "platform/Win32Text.h"

namespace {

// argument as the C runtime's reading of a command line gives it back: between double quotes
// when it is empty or holds a blank or quote, each quote and the backslashes before it escaped.
std::wstring QuotedArgument(const std::wstring& argument) {
  // A plain argument goes as it is; an empty one still needs its quotes so that it counts as an
  // argument.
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
    // Backslashes matter only before a quote: a run of k there becomes 2k+1 so the quote stays
    // literal, e.g. a\"b becomes "a\\\"b"; elsewhere they stay as they are.
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  // Trailing backslashes are doubled so they do not escape the closing quote.
  quoted.append(backslashes * 2, L'\\');
  quoted += L'"';
  return quoted;
}

// The name of an entry of an environment block; the entries of the drives' current folders
// ("=C:=C:\Videos") begin with their "=".
std::wstring_view NameOf(std::wstring_view entry) {
  // Searching from index 1 keeps a drive entry's leading "=" in its name; an entry without "=" is
  // all name.
  return entry.substr(0, entry.find(L'=', 1));
}

bool IsAdded(std::wstring_view name, const EnvironmentVariables& added) {
  for (const auto& variable : added) {
    const std::wstring wide = WideFromUtf8(variable.first);
    // TRUE makes the ordinal comparison ignore case, so an added Path replaces PATH.
    if (CompareStringOrdinal(name.data(), static_cast<int>(name.size()), wide.data(),
                             static_cast<int>(wide.size()), TRUE) == CSTR_EQUAL) {
      return true;
    }
  }
  return false;
}

// This process's environment block less the added names, then the added variables.
std::wstring ChildEnvironment(const EnvironmentVariables& added) {
  std::wstring block;
  wchar_t* const current = GetEnvironmentStringsW();
  // The block is a run of null-terminated entries ended by an empty one; a null block leaves only
  // the added variables.
  for (const wchar_t* entry = current; entry != nullptr && *entry != L'\0';
       entry += std::wcslen(entry) + 1) {
    if (!IsAdded(NameOf(entry), added)) {
      block.append(entry).push_back(L'\0');
    }
  }
  FreeEnvironmentStringsW(current);
  for (const auto& [name, value] : added) {
    block.append(WideFromUtf8(name + "=" + value)).push_back(L'\0');
  }
  // An empty block still ends with two zero characters.
  block.append(block.empty() ? 2 : 1, L'\0');
  return block;
}

HANDLE HandleOf(std::intptr_t process) {
  return reinterpret_cast<HANDLE>(process);
}

}  // namespace

std::optional<ChildProcess> ChildProcess::Start(const std::vector<std::string>& argv,
                                                Priority priority, const std::string& folder,
                                                const EnvironmentVariables& added) {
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
  std::wstring environment = ChildEnvironment(added);
  const DWORD flags = CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT |
                      (priority == Priority::Raised ? ABOVE_NORMAL_PRIORITY_CLASS : 0);
  // Passing argv[0] as the program means it is not searched for; FALSE keeps handles from being
  // inherited.
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, flags,
                      environment.data(), folder.empty() ? nullptr : workFolder.c_str(), &startup,
                      &process)) {
    return std::nullopt;
  }
  // The thread handle is not needed, so it is closed at once.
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
  // A child ended by any means is reported with bySignal false; when the code cannot be read, the
  // end is kept as kUnknownExitCode.
  m_end = GetExitCodeProcess(HandleOf(m_process), &code) ? ProcessEnd{false, static_cast<int>(code)}
                                                         : ProcessEnd{false, kUnknownExitCode};
  return m_end;
}
