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

// The two-line script of a conversion, as the bytes of its file, each line ended by a line
// feed: line 1 runs ffmpeg with its standard error sent to the log, line 2 ends the script with
// ffmpeg's exit status. Every path is quoted for the system's command interpreter (QuoteForShell);
// the options are fixed text. On Linux an sh script in UTF-8; on Windows a batch file in the
// ANSI code page, its paths made absolute, since it runs in its own work folder.
std::string BuildScriptText(const ScriptInputs& inputs);

// Why the script cannot carry these inputs to ffmpeg unchanged, as the line that refuses the
// job; empty when it can. sh carries every path; cmd cannot carry every one (ScriptRefusal on
// Windows names the path and what it holds).
std::string ScriptRefusal(const ScriptInputs& inputs);

// The extension of the script's file name, with its dot.
const char* ScriptExtension();

// The line that refuses a job: kConversionRefused, the role of the path, the path, why.
inline constexpr const char* kConversionRefused = "Conversion refused: the ";
inline constexpr const char* kFfmpegRole = "ffmpeg program";
inline constexpr const char* kSourceRole = "source";
inline constexpr const char* kDestinationRole = "destination";
inline constexpr const char* kLogRole = "job's log";
