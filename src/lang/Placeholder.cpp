#include "lang/Placeholder.h"

std::string ReplacePlaceholder(std::string text, std::string_view marker,
                               const std::string& value) {
  text.replace(text.find(marker), marker.size(), value);
  return text;
}
