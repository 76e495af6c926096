#pragma once

#include <string>

// The manual page's list of every field, in roff: for each field its name, kind, what it
// takes, the settings page's caption and the models that carry it.
std::string ManFieldTable();

// The page's text with its marker line (kManFieldTableMarker) replaced by the table; empty
// when the text has no such line.
constexpr const char* kManFieldTableMarker = ".\\\" field table";
std::string WithManFieldTable(const std::string& page);
