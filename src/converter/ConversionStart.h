#pragma once

#include <optional>
#include <string>

#include "converter/JobHost.h"
#include "converter/PriorDestination.h"
#include "converter/ScriptTree.h"
#include "converter/WorkFolder.h"

// One press of CONVERT: the form's texts and where to look for ffmpeg.
struct JobRequest {
  std::string source;
  std::string destination;
  int bitRate = 0;  // kb/s, from BitRateTable
  std::string startDir;
  std::string searchPath;  // the PATH to look for ffmpeg on when the start-up folder has none
};

// A job whose script is running.
struct StartedJob {
  JobPaths paths;
  ScriptTree script;
  // The destination as the job found it; a job that does not end well takes away only what it
  // wrote there.
  PriorDestination destinationBefore;
};

// Finds ffmpeg, creates the job's own script and log in the work folder (leaving every file
// already there alone) and starts the script (StartScript), without waiting for it. On a
// failure the host is told why, nothing is returned and no job file is left: ffmpeg not found,
// a path the script cannot carry (ScriptRefusal), the job files not creatable, the interpreter
// not startable.
std::optional<StartedJob> StartConversion(const JobRequest& request, JobHost& host);

inline constexpr const char* kCannotCreateScript = "\r\nCannot create script !";
