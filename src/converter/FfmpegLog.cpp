#include "converter/FfmpegLog.h"

#include <cctype>

namespace {

constexpr size_t kClockTextLength = 11;  // hh:mm:ss.cc

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The bytes of the first count characters of text (all of it when it holds fewer); a cut
// there never splits a UTF-8 sequence.
size_t BytesOfCharacters(std::string_view text, size_t count) {
  size_t end = 0;
  for (size_t n = 0; n < count && end < text.size(); ++n) {
    ++end;
    while (end < text.size() && IsContinuationByte(text[end])) {
      ++end;
    }
  }
  return end;
}

// count characters of text from character index on; fewer, or none, past its end.
std::string_view CharactersAt(std::string_view text, size_t index, size_t count) {
  text.remove_prefix(BytesOfCharacters(text, index));
  return text.substr(0, BytesOfCharacters(text, count));
}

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

// The clock text that follows marker, found at found in line, after skip further characters.
std::optional<std::string> ClockTextAt(std::string_view line, size_t found, std::string_view marker,
                                       size_t skip) {
  if (found == std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(CharactersAt(line.substr(found + marker.size()), skip, kClockTextLength));
}

bool IsProgressUpdate(std::string_view piece) {
  return piece.starts_with("frame=") || piece.starts_with("size=");
}

std::string_view WithoutTrailingBlanks(std::string_view piece) {
  while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.back()))) {
    piece.remove_suffix(1);
  }
  return piece;
}

}  // namespace

int ParseSeconds(std::string_view text) {
  return ParseInteger(CharactersAt(text, 0, 2)) * 3600 +
         ParseInteger(CharactersAt(text, 3, 2)) * 60 + ParseInteger(CharactersAt(text, 6, 2));
}

std::optional<std::string> FindDurationText(std::string_view line) {
  constexpr std::string_view kMarker = "Duration:";
  // The marker is followed by one blank before the clock text.
  return ClockTextAt(line, line.find(kMarker), kMarker, 1);
}

std::optional<std::string> FindTimeText(std::string_view line) {
  // ffmpeg ends each progress update with a carriage return, so what arrived since the last
  // read can be several updates on one line; the last is where the job stands.
  constexpr std::string_view kMarker = "time=";
  return ClockTextAt(line, line.rfind(kMarker), kMarker, 0);
}

bool IsClockText(std::string_view text) {
  constexpr std::string_view kShape = "00:00:00.00";
  if (text.size() != kShape.size()) {
    return false;
  }
  for (size_t i = 0; i < text.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (digit != (kShape[i] == '0') || (!digit && text[i] != kShape[i])) {
      return false;
    }
  }
  return true;
}

std::optional<std::string> LastMessageOf(std::string_view text) {
  while (!text.empty()) {
    const size_t cut = text.find_last_of("\r\n");
    const std::string_view piece =
        WithoutTrailingBlanks(cut == std::string_view::npos ? text : text.substr(cut + 1));
    if (!piece.empty() && !IsProgressUpdate(piece)) {
      return std::string(piece);
    }
    text = text.substr(0, cut == std::string_view::npos ? 0 : cut);
  }
  return std::nullopt;
}
