#include "converter/WorkFolder.h"

std::string FolderPart(std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) {
    return {};
  }
  return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string joined(folder);
  if (!joined.empty() && joined.back() != '/') {
    joined += '/';
  }
  joined += name;
  return joined;
}

JobPaths ResolveJobPaths(const std::string& source, const std::string& destination,
                         const std::string& startDir) {
  JobPaths paths;
  paths.destination = destination;
  paths.workFolder = FolderPart(destination);
  if (paths.workFolder.empty()) {
    paths.workFolder = FolderPart(source);
    if (paths.workFolder.empty()) {
      paths.workFolder = startDir;
    }
    paths.destination = JoinPath(paths.workFolder, destination);
  }
  paths.scriptPath = JoinPath(paths.workFolder, kScriptFileName);
  paths.logPath = JoinPath(paths.workFolder, kLogFileName);
  return paths;
}
