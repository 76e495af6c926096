#pragma once

#include <filesystem>
#include <string>

struct Md5sumResult {
  // Upper case; empty when md5sum could not be run or failed.
  std::string digest;
  // User and system time the md5sum process used.
  double cpuSeconds = 0.0;
};

// Runs the system's md5sum on one file.
Md5sumResult RunMd5sum(const std::filesystem::path& path);
