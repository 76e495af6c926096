#pragma once

#include <functional>
#include <optional>
#include <string>

// A job's two files in its work folder: the script, and the log it sends ffmpeg's standard
// error to.
struct JobFiles {
  std::string scriptPath;
  std::string logPath;
};

// Creates the log and the script in folder as new files, norvane-<pid>-<n>.log and the script
// (ScriptExtension) with the first n for which both names are free. Each is created exclusively, so
// a file that already exists there, under any name, is never opened, emptied or later deleted by
// the job; jobs of this and other converters in the same folder get files of their own. The script
// receives the text that scriptFor makes of the log's path. Nothing when the files cannot be
// created or written; then no file is left behind.
std::optional<JobFiles> CreateJobFiles(
    const std::string& folder, const std::function<std::string(const std::string&)>& scriptFor);

// Removes a file the job created. A file already gone is no failure, and no other is reported:
// the job's outcome does not depend on it.
void RemoveJobFile(const std::string& path);

// The name of the job files norvane-<pid>-<n> with extension.
std::string JobFileName(long pid, unsigned n, const char* extension);
