#include "converter/ConversionStart.h"

#include <filesystem>
#include <fstream>

#include "converter/FfmpegLookup.h"
#include "converter/ScriptText.h"

namespace {

constexpr const char* kShell = "/bin/sh";

bool WriteScript(const std::string& path, const std::string& text) {
  std::ofstream script(path, std::ios::binary | std::ios::trunc);
  script.write(text.data(), static_cast<std::streamsize>(text.size()));
  script.close();
  return !script.fail();
}

}  // namespace

std::optional<StartedJob> StartConversion(const JobRequest& request, JobHost& host) {
  const std::string ffmpeg = FindFfmpeg(request.startDir, request.searchPath);
  if (ffmpeg.empty()) {
    host.ShowMessage("Conversion failed: ffmpeg was not found in " + request.startDir +
                     " nor on the PATH.");
    return std::nullopt;
  }
  JobPaths paths = ResolveJobPaths(request.source, request.destination, request.startDir);
  const std::string text = BuildScriptText(
      ScriptInputs{ffmpeg, request.source, request.bitRate, paths.destination, paths.logPath});
  if (!WriteScript(paths.scriptPath, text)) {
    host.ShowMessage(kCannotCreateScript);
    return std::nullopt;
  }
  std::optional<ChildProcess> script =
      ChildProcess::Start({kShell, paths.scriptPath}, ChildProcess::Priority::Raised);
  if (!script) {
    std::error_code ignored;
    std::filesystem::remove(paths.scriptPath, ignored);
    host.ShowMessage("Conversion failed: " + std::string(kShell) + " could not be started.");
    return std::nullopt;
  }
  return StartedJob{std::move(paths), std::move(*script)};
}
