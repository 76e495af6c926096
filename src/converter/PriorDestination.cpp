/*
 * Records a destination's size and write time before a job, and removes the file after a failed
 * job unless it is unchanged from that record.
 */
#include "converter/PriorDestination.h"

#include "platform/Utf8Path.h"

PriorDestination LookAtDestination(const std::string& destination) {
  const std::filesystem::path path = PathFromUtf8(destination);
  std::error_code error;
  PriorDestination prior;
  prior.size = std::filesystem::file_size(path, error);
  if (error) {
    // Any error, a missing file included, yields a record with existed false.
    return {};
  }
  prior.written = std::filesystem::last_write_time(path, error);
  // existed is true only when both size and write time were read.
  prior.existed = !error;
  return prior;
}

void RemoveUnfinishedDestination(const std::string& destination, const PriorDestination& prior) {
  const PriorDestination now = LookAtDestination(destination);
  // With nothing there before, any file now present is removed; a prior file is kept only when its
  // size and time both still match.
  if (!now.existed || (prior.existed && now.size == prior.size && now.written == prior.written)) {
    return;
  }
  std::error_code ignored;
  // A failed removal is ignored.
  std::filesystem::remove(PathFromUtf8(destination), ignored);
}
