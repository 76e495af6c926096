#pragma once

#include <string>
#include <string_view>
#include <vector>

// Cuts ffmpeg's log into the lines that are read one by one. ffmpeg writes some lines in
// several pieces (the "Duration:" line among them) and ends its progress updates with a
// carriage return instead of a line feed. A line is the text up to and including a line feed;
// text that ends in a carriage return after the last line feed is a line too (one that may
// hold several progress updates). Text after the last line feed or carriage return is a line
// still being written: it is held until it is finished, so its values are never read torn.
class LogLines {
 public:
  // The lines that added text completes, in order, each with its line feed when it had one.
  std::vector<std::string> Add(std::string_view text);
  // The text held back, which is then forgotten.
  std::string TakeHeld();

 private:
  std::string m_held;
};

// The line without its closing line feed.
std::string_view WithoutLineFeed(std::string_view line);
