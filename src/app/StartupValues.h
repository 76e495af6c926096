#pragma once

#include <map>
#include <optional>
#include <string>

// What the configurator fixes once at start-up and never changes during a run.
struct StartupValues {
  std::string StartFolder;     // the current folder at start, no trailing separator
  std::string FirmwareFolder;  // StartFolder + "/firmware/"
  std::string LogFolder;       // the desktop folder, else StartFolder
  bool ManufacturerMode = false;
  bool AdvancedMode = false;
  int LanguageIndex = 0;  // 0 EN, 1 FR, 2 IT, 3 DE, 4 PO, 5 ES
};

// Decides the values for a start in startFolder with the given desktop folder (none when
// the desktop cannot be found). Reads marker files and pref.txt; writes nothing.
StartupValues LoadStartupValues(const std::string& startFolder,
                                const std::optional<std::string>& desktopFolder);

// The folder the program was started in; "." when the system cannot name it (it was
// removed, or a parent is not searchable), so start-up goes on with relative paths.
std::string CurrentStartFolder();

// The language of pref.txt's first line: only its first two characters count, exactly.
int LanguageFromPrefLine(const std::string& firstLine);

// Where the program keeps its folders: the --folder value when given (it must exist); else the
// current folder when it holds a firmware folder, as a portable copy does; else
// the user's data folder by the XDG rule on env (XDG_DATA_HOME and HOME), with its firmware,
// logos and config folders made when missing. False with a reason in error when the folder is
// missing or cannot be made.
bool ChooseStartFolder(const std::optional<std::string>& folderOption,
                       const std::string& currentFolder,
                       const std::map<std::string, std::string>& env, std::string& folder,
                       std::string& error);

// The same rule on the process's current folder, with the system's own user data folder:
// XDG's on Linux, %LOCALAPPDATA%\Velmora on Windows.
bool ChooseStartFolder(const std::optional<std::string>& folderOption, std::string& folder,
                       std::string& error);
