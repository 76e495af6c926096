#pragma once

#include <string>
#include <string_view>

// The words that stand for the job's paths in its script, each as the interpreter reads it.
struct ScriptWords {
  std::string ffmpeg;
  std::string source;
  std::string destination;
  std::string log;
};

// The script's two lines on every system: ffmpeg with the job's fixed options at bitRate,
// standard error into the log; then endLine. Each line ends with a line feed.
std::string ScriptLines(const ScriptWords& words, int bitRate, std::string_view endLine);
