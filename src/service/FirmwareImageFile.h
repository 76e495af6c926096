#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/WholeFile.h"

// Model 121 takes its firmware at 24-bit offsets, so no box holds an image past 16 MiB; a
// larger file is no image and is not read further.
constexpr size_t kFirmwareImageLimit = size_t{1} << 24;

// The image file at path read whole, when it is a regular file of at most the limit.
WholeFileRead ReadImageFile(const std::filesystem::path& path);

// Why the image file named name cannot be sent after read, as shown to the user in
// languageIndex; empty when it was read.
std::string ImageReadProblem(const std::string& name, const WholeFileRead& read,
                             int languageIndex = 0);

// The first entry of firmwareFolder named as an image (a "*.bin" name with a release) that is
// not a regular file within the limit, and why, as ImageReadProblem says it; empty when every
// such entry may be read. Nothing is opened: a FIFO or device named as an image is only looked
// at, so the folder can be judged before a box is asked anything.
std::string FirmwareFolderProblem(const std::filesystem::path& firmwareFolder);
