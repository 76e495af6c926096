#include "converter/ConversionStart.h"

#include "converter/FfmpegLookup.h"
#include "converter/JobFiles.h"
#include "converter/ScriptText.h"

namespace {

constexpr const char* kShell = "/bin/sh";

}  // namespace

std::optional<StartedJob> StartConversion(const JobRequest& request, JobHost& host) {
  const std::string ffmpeg = FindFfmpeg(request.startDir, request.searchPath);
  if (ffmpeg.empty()) {
    host.ShowMessage("Conversion failed: ffmpeg was not found in " + request.startDir +
                     " nor on the PATH.");
    return std::nullopt;
  }
  const JobPlace place = ResolveJobPlace(request.source, request.destination, request.startDir);
  const std::optional<JobFiles> files =
      CreateJobFiles(place.workFolder, [&](const std::string& logPath) {
        return BuildScriptText(
            ScriptInputs{ffmpeg, request.source, request.bitRate, place.destination, logPath});
      });
  if (!files) {
    host.ShowMessage(kCannotCreateScript);
    return std::nullopt;
  }
  std::optional<ChildProcess> script =
      ChildProcess::Start({kShell, files->scriptPath}, ChildProcess::Priority::Raised);
  if (!script) {
    RemoveJobFile(files->scriptPath);
    RemoveJobFile(files->logPath);
    host.ShowMessage("Conversion failed: " + std::string(kShell) + " could not be started.");
    return std::nullopt;
  }
  return StartedJob{
      JobPaths{place.workFolder, place.destination, files->scriptPath, files->logPath},
      std::move(*script)};
}
