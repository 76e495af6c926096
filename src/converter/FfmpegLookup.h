#pragma once

#include <string>

// The ffmpeg to run: "ffmpeg" in startDir when it is an executable file there, else the first
// executable file "ffmpeg" in the folders of searchPath (colon-separated, as PATH; an empty
// entry is the current folder). Empty when there is none.
std::string FindFfmpeg(const std::string& startDir, const std::string& searchPath);

// This process's PATH, empty when it has none.
std::string SearchPathOfEnvironment();
