#pragma once

#include <string>

#include "platform/ProcessStart.h"

// What one conversion runs. Paths are UTF-8, used exactly as given.
struct ScriptInputs {
  std::string ffmpegPath;
  std::string source;
  int bitRate = 0;  // kb/s: x264's target, its VBV maximum rate, and the multiplex rate
  std::string destination;
  std::string logPath;
};

// The two-line script of a conversion, as the bytes of its file, each line ended by a line
// feed: line 1 runs ffmpeg with its standard error sent to the log, line 2 ends the script with
// ffmpeg's exit status. On Linux an sh script in UTF-8 that holds every path, quoted
// (QuoteForShell). On Windows a batch file in the OEM code page, which the console that runs
// it reads it in, its paths made absolute, since it runs in its own work folder: a path the
// code page holds is written into it, quoted (QuoteForShell); one it does not hold is named by
// a variable of the script's environment (ScriptEnvironment) between double quotes, which cmd
// expands from the environment's wide text, so every path reaches ffmpeg unchanged.
std::string BuildScriptText(const ScriptInputs& inputs);

// The variables that the script's interpreter must be started with: on Windows one for each
// path that the script names by a variable, its value the path as it stands between the
// quotes; on Linux none.
EnvironmentVariables ScriptEnvironment(const ScriptInputs& inputs);

// Why the script cannot carry these inputs to ffmpeg unchanged, as the line that refuses the
// job; empty when it can. sh carries every path; cmd carries no double quote or control
// character (UnquotableReason), which no Windows file name holds.
std::string ScriptRefusal(const ScriptInputs& inputs);

// The extension of the script's file name, with its dot.
const char* ScriptExtension();

// The line that refuses a job: kConversionRefused, the role of the path, the path, why.
inline constexpr const char* kConversionRefused = "Conversion refused: the ";
inline constexpr const char* kFfmpegRole = "ffmpeg program";
inline constexpr const char* kSourceRole = "source";
inline constexpr const char* kDestinationRole = "destination";
inline constexpr const char* kLogRole = "job's log";
