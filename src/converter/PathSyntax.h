#pragma once

#include <string_view>

// How this system writes paths: which characters separate folders, which one the converter
// writes, and which folder names end in their separator to stay what they are (a root).
bool IsPathSeparator(char c);
char PreferredPathSeparator();
// True when the folder before a separator is a root that needs that separator: the empty text
// ("/" on Linux, "\" on Windows) or, on Windows, a drive ("C:" alone is that drive's current
// folder, "C:\" its root).
bool IsRootBeforeSeparator(std::string_view folder);
