#pragma once

#include <string>
#include <string_view>

#include "converter/ScriptText.h"

// The script's two lines on every system: ffmpeg with the job's fixed options, each path quoted
// for the interpreter (QuoteForShell), standard error into the log; then endLine. Each line
// ends with a line feed.
std::string ScriptLines(const ScriptInputs& inputs, std::string_view endLine);
