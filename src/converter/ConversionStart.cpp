/*
 * Starts one conversion job for either the window or the batch form. It finds ffmpeg, resolves
 * where the job writes, checks that the script can carry the paths, creates the script and log in
 * the work folder, records the destination's prior state, and then launches the script. Each
 * failing step tells the host why through ShowMessage and returns nothing. A failed launch also
 * removes both job files.
 */
#include "converter/ConversionStart.h"

#include "converter/FfmpegLookup.h"
#include "converter/JobFiles.h"
#include "converter/NewFile.h"
#include "converter/ScriptStart.h"
#include "converter/ScriptText.h"

std::optional<StartedJob> StartConversion(const JobRequest& request, JobHost& host) {
  const std::string ffmpeg = FindFfmpeg(request.startDir, request.searchPath);
  if (ffmpeg.empty()) {
    host.ShowMessage(FfmpegMissingMessage(request.startDir));
    return std::nullopt;
  }
  const JobPlace place = ResolveJobPlace(request.source, request.destination, request.startDir);
  ScriptInputs inputs{ffmpeg, request.source, request.bitRate, place.destination,
                      JoinPath(place.workFolder, JobFileName(CurrentProcessId(), 0, ".log"))};
  // Every job file name has the same form, so the first one speaks for all.
  const std::string refusal = ScriptRefusal(inputs);
  if (!refusal.empty()) {
    host.ShowMessage(refusal);
    return std::nullopt;
  }
  const std::optional<JobFiles> files =
      CreateJobFiles(place.workFolder, [&](const std::string& logPath) {
        inputs.logPath = logPath;
        return BuildScriptText(inputs);
      });
  if (!files) {
    host.ShowMessage(kCannotCreateScript);
    return std::nullopt;
  }
  // This is recorded before the script starts, so that a job that ends badly can remove only what
  // it wrote.
  PriorDestination destinationBefore = LookAtDestination(place.destination);
  inputs.logPath = files->logPath;
  std::optional<ChildProcess> script = StartScript(files->scriptPath, ScriptEnvironment(inputs));
  if (!script) {
    RemoveJobFile(files->scriptPath);
    RemoveJobFile(files->logPath);
    host.ShowMessage(ScriptStartFailure());
    return std::nullopt;
  }
  return StartedJob{
      JobPaths{place.workFolder, place.destination, files->scriptPath, files->logPath},
      ScriptTree(std::move(*script)), destinationBefore};
}
