/*
 * Splits appended log text into finished lines and holds back the unfinished tail from one call to
 * the next.
 */
#include "converter/LogLines.h"

std::vector<std::string> LogLines::Add(std::string_view text) {
  m_held += text;
  std::vector<std::string> lines;
  const size_t lastEnd = m_held.find_last_of("\r\n");
  if (lastEnd == std::string::npos) {
    return lines;
  }
  size_t begin = 0;
  while (begin <= lastEnd) {
    const size_t feed = m_held.find('\n', begin);
    // A piece after the last line feed that ends at a carriage return closes at lastEnd: held
    // "a\nb\rc" gives "a\n" and "b\r", and "c" stays held.
    const size_t end = (feed == std::string::npos || feed > lastEnd) ? lastEnd : feed;
    lines.push_back(m_held.substr(begin, end + 1 - begin));
    begin = end + 1;
  }
  m_held.erase(0, lastEnd + 1);
  return lines;
}

std::string LogLines::TakeHeld() {
  std::string held;
  held.swap(m_held);
  return held;
}

std::string_view WithoutLineFeed(std::string_view line) {
  if (!line.empty() && line.back() == '\n') {
    line.remove_suffix(1);
  }
  return line;
}
