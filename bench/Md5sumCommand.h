#pragma once

#include <filesystem>
#include <string>

// Runs the system's md5sum on one file and gives its digest in upper case, or the empty text
// when md5sum could not be run or failed.
std::string Md5sumOf(const std::filesystem::path& path);
