/*
 * Creates a job's log and script as new files in the work folder, trying numbered names for this
 * process until a pair is free. The log is made first because the script's text is built from the
 * log's path. A failure partway removes whatever this call created.
 */
#include "converter/JobFiles.h"

#include <filesystem>

#include "converter/NewFile.h"
#include "converter/ScriptText.h"
#include "converter/WorkFolder.h"
#include "platform/Utf8Path.h"

namespace {

// Names tried before giving up: far more than any folder holds of a single process's jobs.
constexpr unsigned kNamesToTry = 10000;

}  // namespace

void RemoveJobFile(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(PathFromUtf8(path), ignored);
}

std::string JobFileName(long pid, unsigned n, const char* extension) {
  return "norvane-" + std::to_string(pid) + "-" + std::to_string(n) + extension;
}

std::optional<JobFiles> CreateJobFiles(
    const std::string& folder, const std::function<std::string(const std::string&)>& scriptFor) {
  const long pid = CurrentProcessId();
  for (unsigned n = 0; n < kNamesToTry; ++n) {
    const JobFiles files{JoinPath(folder, JobFileName(pid, n, ScriptExtension())),
                         JoinPath(folder, JobFileName(pid, n, ".log"))};
    const NewFileResult log = CreateNewFile(files.logPath, {});
    // A taken log name moves straight on to the next n; the script name of that n is not tried.
    if (log == NewFileResult::Exists) {
      continue;
    }
    if (log == NewFileResult::Failed) {
      return std::nullopt;
    }
    const NewFileResult script = CreateNewFile(files.scriptPath, scriptFor(files.logPath));
    if (script == NewFileResult::Created) {
      return files;
    }
    // The log made above goes again, so a taken or failed script name leaves no file behind; on
    // Exists the loop tries the next n.
    RemoveJobFile(files.logPath);
    if (script == NewFileResult::Failed) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}
