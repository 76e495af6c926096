#pragma once

#include <string>
#include <string_view>

// True when the last three characters, in upper case, are ".TS"; a text shorter than three
// characters is compared whole and so never passes.
bool EndsWithTs(std::string_view path);

// CONVERT may be pressed: some source text, and a destination ending in ".ts" in any case.
// The source is not looked for on disk.
bool IsFormComplete(std::string_view source, std::string_view destination);

// A destination chosen in the browse dialog, with ".ts" appended unless it already ends so.
std::string CompleteDestination(std::string path);
