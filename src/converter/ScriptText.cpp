#include "converter/ScriptText.h"

#include "converter/ShellQuote.h"

std::string BuildScriptText(const ScriptInputs& inputs) {
  const std::string rate = std::to_string(inputs.bitRate);
  return QuoteForShell(inputs.ffmpegPath) + " -i " + QuoteForShell(inputs.source) +
         " -x264opts bitrate=" + rate + ":vbv-maxrate=" + rate +
         ":vbv-bufsize=166 -vcodec libx264 -acodec mp2 -f mpegts -muxrate " + rate + "K -y " +
         QuoteForShell(inputs.destination) + " 2> " + QuoteForShell(inputs.logPath) + "\nexit\n";
}

std::string ScriptRefusal(const ScriptInputs&) {
  return {};
}

const char* ScriptExtension() {
  return ".sh";
}
