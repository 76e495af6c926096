#pragma once

#include <string>

// The folder that is current now, as the converter's start-up folder: where ffmpeg is looked
// for first and where a job goes when neither of its paths names a folder. "." when the
// current folder can no longer be named (it was removed).
std::string CurrentStartFolder();
