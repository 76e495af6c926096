/*
 * Classifies the destination with stat as folder missing, free, the source itself, or taken by
 * another file.
 */
#include <sys/stat.h>

#include "converter/DestinationCheck.h"

DestinationState CheckDestination(const std::string& source, const JobPlace& place) {
  struct stat folder {};
  if (stat(place.workFolder.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
    return DestinationState::FolderMissing;
  }
  struct stat destination {};
  if (stat(place.destination.c_str(), &destination) != 0) {
    return DestinationState::Free;
  }
  struct stat sourceFile {};
  // The same device and inode mean one file under two names, so converting onto it would overwrite
  // the source.
  if (stat(source.c_str(), &sourceFile) == 0 && sourceFile.st_dev == destination.st_dev &&
      sourceFile.st_ino == destination.st_ino) {
    return DestinationState::IsTheSource;
  }
  return DestinationState::Taken;
}
