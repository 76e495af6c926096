#pragma once

#include <string>
#include <string_view>

// Where a job works: the folder that takes its files, and its destination.
struct JobPlace {
  std::string workFolder;
  std::string destination;  // as typed, or placed in the work folder when it named no folder
};

// Where a job's files are.
struct JobPaths {
  std::string workFolder;
  std::string destination;
  std::string scriptPath;
  std::string logPath;
};

// The text before the last separator (the separator kept for a root: "/", "C:\"); empty when
// there is none.
std::string FolderPart(std::string_view path);

// folder + separator + name, without doubling a separator the folder already ends with.
std::string JoinPath(std::string_view folder, std::string_view name);

// The work folder is the destination's folder; else the source's folder, and the destination
// moves beside the source; else the start-up folder, and the destination goes there too.
JobPlace ResolveJobPlace(const std::string& source, const std::string& destination,
                         const std::string& startDir);
