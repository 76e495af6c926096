/*
 * Joins already quoted words into the ffmpeg command line and the end line of a job script.
 */
#include "converter/ScriptLines.h"

std::string ScriptLines(const ScriptWords& words, int bitRate, std::string_view endLine) {
  // One rate serves x264's bitrate, its VBV maximum rate and the multiplex rate: 2000 gives
  // bitrate=2000, vbv-maxrate=2000 and -muxrate 2000K.
  const std::string rate = std::to_string(bitRate);
  return words.ffmpeg + " -i " + words.source + " -x264opts bitrate=" + rate +
         ":vbv-maxrate=" + rate +
         ":vbv-bufsize=166 -vcodec libx264 -acodec mp2 -f mpegts -muxrate " + rate + "K -y " +
         words.destination + " 2> " + words.log + "\n" + std::string(endLine) + "\n";
}
