#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text with its marker ("%1") replaced by the value; the marker must be there. The
// texts of every language mark where a value goes this way.
std::string ReplacePlaceholder(std::string text, std::string_view marker, const std::string& value);

// The text with "%1", "%2", ... replaced by the values in their order.
std::string ReplacePlaceholders(std::string text, const std::vector<std::string>& values);
