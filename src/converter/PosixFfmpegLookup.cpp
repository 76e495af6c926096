/*
 * Locates an executable ffmpeg, first beside the start folder, then in each PATH folder in order,
 * and words the message for when none is found.
 */
#include "converter/FfmpegLookup.h"

#include <unistd.h>

#include <cstdlib>

#include <filesystem>

#include "converter/WorkFolder.h"

namespace {

constexpr const char* kFfmpegName = "ffmpeg";

bool IsExecutableFile(const std::string& path) {
  std::error_code error;
  // The execute bit also marks folders, so is_regular_file keeps a folder named ffmpeg from being
  // chosen.
  return std::filesystem::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string FindFfmpeg(const std::string& startDir, const std::string& searchPath) {
  const std::string beside = JoinPath(startDir, kFfmpegName);
  if (IsExecutableFile(beside)) {
    return beside;
  }
  size_t begin = 0;
  // The <= lets an empty last entry be tried: with "/usr/bin:" begin reaches 9, the size, and the
  // empty folder is searched as ".".
  while (begin <= searchPath.size()) {
    size_t end = searchPath.find(':', begin);
    if (end == std::string::npos) {
      end = searchPath.size();
    }
    const std::string folder = searchPath.substr(begin, end - begin);
    const std::string candidate = JoinPath(folder.empty() ? "." : folder, kFfmpegName);
    if (IsExecutableFile(candidate)) {
      return candidate;
    }
    begin = end + 1;
  }
  return {};
}

std::string SearchPathOfEnvironment() {
  const char* path = std::getenv("PATH");
  return path != nullptr ? path : "";
}

std::string FfmpegMissingMessage(const std::string& startDir) {
  return "Conversion failed: ffmpeg was not found in " + startDir + " nor on the PATH.";
}
