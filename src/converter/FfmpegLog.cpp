#include "converter/FfmpegLog.h"

#include <cctype>

namespace {

constexpr size_t kClockTextLength = 11;  // hh:mm:ss.cc

int ParseInteger(std::string_view piece) {
  size_t i = 0;
  while (i < piece.size() && std::isspace(static_cast<unsigned char>(piece[i]))) {
    ++i;
  }
  int sign = 1;
  if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) {
    sign = piece[i] == '-' ? -1 : 1;
    ++i;
  }
  int value = 0;
  while (i < piece.size() && std::isdigit(static_cast<unsigned char>(piece[i]))) {
    value = value * 10 + (piece[i] - '0');
    ++i;
  }
  return sign * value;
}

std::string_view PieceAt(std::string_view text, size_t index) {
  return index < text.size() ? text.substr(index, 2) : std::string_view();
}

std::optional<std::string> ClockTextAfter(std::string_view line, std::string_view marker,
                                          size_t offset) {
  const size_t found = line.find(marker);
  if (found == std::string_view::npos) {
    return std::nullopt;
  }
  const size_t start = found + offset;
  if (start >= line.size()) {
    return std::string();
  }
  return std::string(line.substr(start, kClockTextLength));
}

}  // namespace

int ParseSeconds(std::string_view text) {
  return ParseInteger(PieceAt(text, 0)) * 3600 + ParseInteger(PieceAt(text, 3)) * 60 +
         ParseInteger(PieceAt(text, 6));
}

std::optional<std::string> FindDurationText(std::string_view line) {
  // The marker is followed by one blank before the clock text.
  return ClockTextAfter(line, "Duration:", 10);
}

std::optional<std::string> FindTimeText(std::string_view line) {
  return ClockTextAfter(line, "time=", 5);
}
