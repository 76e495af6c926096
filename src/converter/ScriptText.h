#pragma once

#include <string>

// What one conversion runs. Paths are UTF-8, used exactly as given.
struct ScriptInputs {
  std::string ffmpegPath;
  std::string source;
  int bitRate = 0;  // kb/s: x264's target, its VBV maximum rate, and the multiplex rate
  std::string destination;
  std::string logPath;
};

// The two-line sh script of a conversion, each line ended by a line feed: line 1 runs ffmpeg
// with its standard error sent to the log, line 2 is "exit", so the script's exit status is
// ffmpeg's. Every path is quoted for sh; the options are fixed text.
std::string BuildScriptText(const ScriptInputs& inputs);
