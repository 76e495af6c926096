#pragma once

#include <filesystem>
#include <string>

// Writes bytes as an image file of the firmware folder: named family_release_MD5.bin, the
// digest its own. Returns the file's path.
std::filesystem::path WriteImageFile(const std::filesystem::path& firmwareFolder,
                                     const std::string& family, const std::string& release,
                                     const std::string& bytes);
