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

// A folder, a FIFO with no writer, a character device without end, a 1 GiB sparse file, a
// link to each of them and a dangling link, made inside folder (the device is the system's).
// The one table of what an input file can be besides a regular file of sensible size: every
// reader of input files is tested against all of it.
std::vector<SpecialFile> MakeSpecialFiles(const TempFolder& folder);

// Gives file the name at, so that a program looking for that name finds it: moved when it
// was made for the test, linked when it is the system's device.
void PutSpecialFileAt(const SpecialFile& file, const std::filesystem::path& at);
