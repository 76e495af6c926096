#include <array>
#include <filesystem>
#include <optional>

#include "converter/ScriptLines.h"
#include "converter/ScriptText.h"
#include "converter/ShellQuote.h"
#include "converter/Win32ScriptCodePage.h"
#include "converter/Win32ShellQuote.h"
#include "platform/Utf8Path.h"

namespace {

// One path of the job: its role in a refusal, the variable that names it when the script's
// code page does not hold it, and the path itself.
struct JobPath {
  const char* role;
  const char* variable;
  std::string path;
};

// The script runs in its work folder, not in the converter's current folder.
std::string Absolute(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(PathFromUtf8(path), error);
  return error ? path : PathToUtf8(absolute);
}

std::array<JobPath, 4> JobPathsOf(const ScriptInputs& inputs) {
  return {{
      {kFfmpegRole, "NORVANE_FFMPEG", Absolute(inputs.ffmpegPath)},
      {kSourceRole, "NORVANE_SOURCE", Absolute(inputs.source)},
      {kDestinationRole, "NORVANE_DESTINATION", Absolute(inputs.destination)},
      {kLogRole, "NORVANE_LOG", Absolute(inputs.logPath)},
  }};
}

bool WrittenIntoScript(const JobPath& job) {
  return ScriptBytesInCodePage(job.path, ScriptCodePage()).has_value();
}

// cmd expands the variable before it reads the line's quotes and special characters, and
// never expands again what it put in; the delayed expansion of ! is off.
std::string WordFor(const JobPath& job) {
  return WrittenIntoScript(job) ? QuoteForShell(job.path)
                                : "\"%" + std::string(job.variable) + "%\"";
}

}  // namespace

// A bare "exit" would end the console with status 0 whatever ffmpeg said.
std::string BuildScriptText(const ScriptInputs& inputs) {
  const std::array<JobPath, 4> paths = JobPathsOf(inputs);
  const std::string text =
      ScriptLines({WordFor(paths[0]), WordFor(paths[1]), WordFor(paths[2]), WordFor(paths[3])},
                  inputs.bitRate, "exit %ERRORLEVEL%");
  return ScriptBytesInCodePage(text, ScriptCodePage()).value_or(std::string());
}

EnvironmentVariables ScriptEnvironment(const ScriptInputs& inputs) {
  EnvironmentVariables variables;
  for (const JobPath& job : JobPathsOf(inputs)) {
    if (!WrittenIntoScript(job)) {
      variables.emplace_back(job.variable, WithEndingBackslashesDoubled(job.path));
    }
  }
  return variables;
}

std::string ScriptRefusal(const ScriptInputs& inputs) {
  for (const JobPath& job : JobPathsOf(inputs)) {
    const std::string reason = UnquotableReason(job.path);
    if (!reason.empty()) {
      return kConversionRefused + std::string(job.role) + " " + job.path + " " + reason + ".";
    }
  }
  return {};
}

const char* ScriptExtension() {
  return ".bat";
}
