#pragma once

#include <string>

// The ffmpeg to run. Linux: "ffmpeg" in startDir when it is an executable file there, else the
// first executable file "ffmpeg" in the folders of searchPath (colon-separated, as PATH; an
// empty entry is the current folder). Windows: "ffmpeg.exe" in startDir, else in the folder of
// the program itself (where the setup program puts it), else in the user's
// %LOCALAPPDATA%\Norvane, else in the folders of searchPath (semicolon-separated, as PATH).
// Empty when there is none.
std::string FindFfmpeg(const std::string& startDir, const std::string& searchPath);

// This process's PATH, empty when it has none.
std::string SearchPathOfEnvironment();

// The line that ends a job for which FindFfmpeg found nothing: where it looked, and so where to
// put one.
std::string FfmpegMissingMessage(const std::string& startDir);
