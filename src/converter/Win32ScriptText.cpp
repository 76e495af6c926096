#include <filesystem>
#include <optional>

#include "converter/ScriptLines.h"
#include "converter/ScriptText.h"
#include "converter/ShellQuote.h"
#include "converter/Win32ScriptCodePage.h"
#include "platform/Utf8Path.h"

namespace {

// The script runs in its work folder, not in the converter's current folder.
std::string Absolute(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(PathFromUtf8(path), error);
  return error ? path : PathToUtf8(absolute);
}

// A bare "exit" would end the console with status 0 whatever ffmpeg said.
std::string ScriptTextOf(const ScriptInputs& inputs) {
  return ScriptLines(
      ScriptInputs{Absolute(inputs.ffmpegPath), Absolute(inputs.source), inputs.bitRate,
                   Absolute(inputs.destination), Absolute(inputs.logPath)},
      "exit %ERRORLEVEL%");
}

std::string CodePageReason() {
  return "holds characters that the job script cannot keep (written in code page " +
         std::to_string(ScriptWriteCodePage()) + ", read by the command interpreter in code page " +
         std::to_string(ScriptReadCodePage()) + ")";
}

}  // namespace

std::string BuildScriptText(const ScriptInputs& inputs) {
  return ScriptBytesInCodePage(ScriptTextOf(inputs), ScriptWriteCodePage(), ScriptReadCodePage())
      .value_or(std::string());
}

std::string ScriptRefusal(const ScriptInputs& inputs) {
  const std::pair<const char*, const std::string&> paths[] = {
      {kFfmpegRole, inputs.ffmpegPath},
      {kSourceRole, inputs.source},
      {kDestinationRole, inputs.destination},
      {kLogRole, inputs.logPath},
  };
  for (const auto& [role, path] : paths) {
    const std::string absolute = Absolute(path);
    std::string reason = UnquotableReason(absolute);
    if (reason.empty() &&
        !ScriptBytesInCodePage(absolute, ScriptWriteCodePage(), ScriptReadCodePage())) {
      reason = CodePageReason();
    }
    if (!reason.empty()) {
      return kConversionRefused + std::string(role) + " " + absolute + " " + reason + ".";
    }
  }
  return {};
}

const char* ScriptExtension() {
  return ".bat";
}
