#pragma once

#include <string>

// printf-style formatting into a text of any length, for user texts kept as one format
// constant each.
std::string FillText(const char* format, ...) __attribute__((format(printf, 1, 2)));
