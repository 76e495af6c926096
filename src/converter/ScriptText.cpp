#include "converter/ScriptText.h"

#include "converter/ScriptLines.h"

// sh's exit without a status ends the script with the status of its last command, ffmpeg's.
std::string BuildScriptText(const ScriptInputs& inputs) {
  return ScriptLines(inputs, "exit");
}

std::string ScriptRefusal(const ScriptInputs&) {
  return {};
}

const char* ScriptExtension() {
  return ".sh";
}
