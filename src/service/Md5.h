#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The MD5 digest of a whole file as 32 upper-case hexadecimal digits, the form firmware image
// names carry. Reads the file in 16 KiB blocks, so images of any size are digested without
// holding them in memory. Gives the empty text when the file cannot be opened.
std::string Md5OfFile(const std::filesystem::path& path);

// The same digest of bytes already held in memory.
std::string Md5OfBytes(const std::vector<uint8_t>& bytes);
