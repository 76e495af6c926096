#include <windows.h>

#include <cstdlib>
#include <filesystem>

#include "converter/PathSyntax.h"
#include "converter/ScriptStart.h"
#include "converter/WorkFolder.h"
#include "platform/Utf8Path.h"

namespace {

// The interpreter, as COMSPEC names it; else the one in the system folder, never one that a
// search of the current folder would find first.
std::string CommandInterpreter() {
  const wchar_t* comspec = _wgetenv(L"COMSPEC");
  if (comspec != nullptr && *comspec != L'\0') {
    return PathToUtf8(comspec);
  }
  wchar_t system[MAX_PATH];
  const UINT length = GetSystemDirectoryW(system, MAX_PATH);
  const std::filesystem::path folder =
      length > 0 && length < MAX_PATH ? std::filesystem::path(system) : "C:\\Windows\\System32";
  return PathToUtf8(folder / "cmd.exe");
}

// The script is named by its plain file name from within its work folder: the folder's name
// never passes through a command line of cmd, where no quoting keeps every name intact.
// /d skips the interpreter's AutoRun commands; /v:off makes ! plain text whatever the
// registry says.
std::vector<std::string> StartCommand(const std::string& interpreter, const std::string& name) {
  return {interpreter, "/d",    "/v:off",    "/c", "start",  "",   "/MIN",
          "/HIGH",     "/WAIT", interpreter, "/d", "/v:off", "/c", name};
}

std::string FileNamePart(const std::string& path) {
  size_t start = path.size();
  while (start > 0 && !IsPathSeparator(path[start - 1])) {
    --start;
  }
  return path.substr(start);
}

}  // namespace

std::optional<ChildProcess> StartScript(const std::string& scriptPath,
                                        const EnvironmentVariables& environment) {
  // "start" hands its own environment on to the interpreter that runs the script.
  return ChildProcess::Start(StartCommand(CommandInterpreter(), FileNamePart(scriptPath)),
                             ChildProcess::Priority::Inherited, FolderPart(scriptPath),
                             environment);
}

std::string ScriptStartFailure() {
  return "Conversion failed: the command interpreter " + CommandInterpreter() +
         " could not be started.";
}
