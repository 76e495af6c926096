#include <filesystem>

#include "converter/FfmpegLookup.h"
#include "converter/WorkFolder.h"
#include "platform/Utf8Path.h"

namespace {

constexpr const char* kFfmpegName = "ffmpeg.exe";

}  // namespace

std::string FindFfmpeg(const std::string& startDir, const std::string&) {
  const std::string beside = JoinPath(startDir, kFfmpegName);
  std::error_code error;
  return std::filesystem::is_regular_file(PathFromUtf8(beside), error) ? beside : std::string();
}

std::string SearchPathOfEnvironment() {
  return {};
}

std::string FfmpegMissingMessage(const std::string& startDir) {
  return "Conversion failed: " + std::string(kFfmpegName) + " was not found in " + startDir + ".";
}
