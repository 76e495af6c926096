#include "converter/ScriptLines.h"

#include "converter/ShellQuote.h"

std::string ScriptLines(const ScriptInputs& inputs, std::string_view endLine) {
  const std::string rate = std::to_string(inputs.bitRate);
  return QuoteForShell(inputs.ffmpegPath) + " -i " + QuoteForShell(inputs.source) +
         " -x264opts bitrate=" + rate + ":vbv-maxrate=" + rate +
         ":vbv-bufsize=166 -vcodec libx264 -acodec mp2 -f mpegts -muxrate " + rate + "K -y " +
         QuoteForShell(inputs.destination) + " 2> " + QuoteForShell(inputs.logPath) + "\n" +
         std::string(endLine) + "\n";
}
