/*
 * Starts the job script under /bin/sh at raised priority with the given environment, and words the
 * failure line that names that shell.
 */
#include "converter/ScriptStart.h"

namespace {

constexpr const char* kShell = "/bin/sh";

}  // namespace

std::optional<ChildProcess> StartScript(const std::string& scriptPath,
                                        const EnvironmentVariables& environment) {
  return ChildProcess::Start({kShell, scriptPath}, ChildProcess::Priority::Raised, {}, environment);
}

std::string ScriptStartFailure() {
  return "Conversion failed: " + std::string(kShell) + " could not be started.";
}
