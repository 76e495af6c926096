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

JobPlace ResolveJobPlace(const std::string& source, const std::string& destination,
                         const std::string& startDir) {
  JobPlace place{FolderPart(destination), destination};
  if (place.workFolder.empty()) {
    place.workFolder = FolderPart(source);
    if (place.workFolder.empty()) {
      place.workFolder = startDir;
    }
    place.destination = JoinPath(place.workFolder, destination);
  }
  return place;
}
