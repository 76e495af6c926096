/*
 * Splits and joins paths with the separators PathSyntax knows, and picks the folder a job works in
 * and the full path of its destination.
 */
#include "converter/WorkFolder.h"

#include "converter/PathSyntax.h"

std::string FolderPart(std::string_view path) {
  size_t separator = path.size();
  // Walks back to just after the last separator, e.g. "a/b/c.txt" stops at 4, so the folder is
  // "a/b".
  while (separator > 0 && !IsPathSeparator(path[separator - 1])) {
    --separator;
  }
  if (separator == 0) {
    return {};
  }
  const std::string_view folder = path.substr(0, separator - 1);
  // When the part before the separator is a root, the separator is kept so the root is still a
  // folder.
  return std::string(IsRootBeforeSeparator(folder) ? path.substr(0, separator) : folder);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string joined(folder);
  if (!joined.empty() && !IsPathSeparator(joined.back())) {
    joined += PreferredPathSeparator();
  }
  joined += name;
  return joined;
}

JobPlace ResolveJobPlace(const std::string& source, const std::string& destination,
                         const std::string& startDir) {
  // A destination that names a folder is kept as typed and sets the work folder.
  JobPlace place{FolderPart(destination), destination};
  if (place.workFolder.empty()) {
    place.workFolder = FolderPart(source);
    if (place.workFolder.empty()) {
      place.workFolder = startDir;
    }
    // Only a bare destination name is joined, so it lands in whichever folder was chosen.
    place.destination = JoinPath(place.workFolder, destination);
  }
  return place;
}
