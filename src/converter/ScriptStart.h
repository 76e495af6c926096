#pragma once

#include <optional>
#include <string>

#include "platform/ProcessStart.h"

// Starts the job's script without waiting for it; the child ends when the script ends, with
// ffmpeg's exit status. Linux: sh runs it in a session of its own at raised priority. Windows:
// cmd /c start "" /MIN /HIGH /WAIT runs it in a minimised console of its own at high priority;
// /WAIT keeps the interpreter that the converter started until the script has ended, so the
// job learns when and how it ended. The interpreter, and through it the script, gets the
// environment variables (ScriptEnvironment) on top of the converter's own environment.
// Nothing when the interpreter could not be started.
std::optional<ChildProcess> StartScript(const std::string& scriptPath,
                                        const EnvironmentVariables& environment);

// The line that ends a job whose interpreter could not be started.
std::string ScriptStartFailure();
