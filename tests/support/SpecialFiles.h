#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"

// How a file a program is asked to read can fail to be a regular file of sensible size.
enum class SpecialFileKind { kNotRegular, kMissing, kHuge };

struct SpecialFile {
  std::string why;
  std::filesystem::path path;
  SpecialFileKind kind;
};

// A folder, a FIFO with no writer, a character device without end, a link to a folder, a
// dangling link and a 1 GiB sparse file, made inside folder (the device is the system's).
std::vector<SpecialFile> MakeSpecialFiles(const TempFolder& folder);
