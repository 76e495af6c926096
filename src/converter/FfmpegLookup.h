#pragma once

#include <string>

// The ffmpeg to run. Linux: "ffmpeg" in startDir when it is an executable file there, else the
// first executable file "ffmpeg" in the folders of searchPath (colon-separated, as PATH; an
// empty entry is the current folder). Windows: "ffmpeg.exe" in startDir, searchPath unused.
// Empty when there is none.
std::string FindFfmpeg(const std::string& startDir, const std::string& searchPath);

// This process's PATH, empty when it has none (always on Windows, where it is not searched).
std::string SearchPathOfEnvironment();

// The line that ends a job for which FindFfmpeg found nothing.
std::string FfmpegMissingMessage(const std::string& startDir);
