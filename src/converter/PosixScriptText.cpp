#include "converter/ScriptText.h"

#include "converter/ScriptLines.h"
#include "converter/ShellQuote.h"

// sh's exit without a status ends the script with the status of its last command, ffmpeg's.
std::string BuildScriptText(const ScriptInputs& inputs) {
  return ScriptLines({QuoteForShell(inputs.ffmpegPath), QuoteForShell(inputs.source),
                      QuoteForShell(inputs.destination), QuoteForShell(inputs.logPath)},
                     inputs.bitRate, "exit");
}

// The script holds every path itself.
EnvironmentVariables ScriptEnvironment(const ScriptInputs&) {
  return {};
}

std::string ScriptRefusal(const ScriptInputs&) {
  return {};
}

const char* ScriptExtension() {
  return ".sh";
}
