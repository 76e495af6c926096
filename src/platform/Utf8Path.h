#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Paths are UTF-8 text in this program. A path built from a plain string, or turned back into
// one with string(), goes through the ANSI code page on Windows and loses every letter outside
// it; these two keep all of them, and are plain conversions on Linux.
std::filesystem::path PathFromUtf8(std::string_view text);
std::string PathToUtf8(const std::filesystem::path& path);
