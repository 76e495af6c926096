#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Makes bytes the whole content of the file at path, creating or truncating it, and checks
// that the system took every byte, the close included. Returns the system's reason when it did
// not (a full disk, say); then the regular file at path is removed, so no empty or cut file is
// left to look like a good one. Something other than a regular file (a device) is left alone.
std::string WriteWholeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
