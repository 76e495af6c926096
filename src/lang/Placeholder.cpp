/*
 * Fills numbered markers in translated texts with values.
 */
#include "lang/Placeholder.h"

#include <utility>

std::string ReplacePlaceholder(std::string text, std::string_view marker,
                               const std::string& value) {
  // Only the first occurrence is replaced; without it, find gives npos and replace throws
  // std::out_of_range.
  text.replace(text.find(marker), marker.size(), value);
  return text;
}

std::string ReplacePlaceholders(std::string text, const std::vector<std::string>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    // Markers count from 1, so values[0] fills "%1".
    text = ReplacePlaceholder(std::move(text), "%" + std::to_string(i + 1), values[i]);
  }
  return text;
}
