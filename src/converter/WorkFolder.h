#pragma once

#include <string>
#include <string_view>

inline constexpr const char* kScriptFileName = "norvaneCmd.sh";
inline constexpr const char* kLogFileName = "log.txt";

// Where a job's files go.
struct JobPaths {
  std::string workFolder;
  std::string destination;  // as typed, or placed in the work folder when it named no folder
  std::string scriptPath;
  std::string logPath;
};

// The text before the last '/' ("/" for a file at the root); empty when there is no '/'.
std::string FolderPart(std::string_view path);

// folder + '/' + name, without doubling a '/' the folder already ends with.
std::string JoinPath(std::string_view folder, std::string_view name);

// The work folder is the destination's folder; else the source's folder, and the destination
// moves beside the source; else the start-up folder, and the destination goes there too.
JobPaths ResolveJobPaths(const std::string& source, const std::string& destination,
                         const std::string& startDir);
