#pragma once

#include <string>

// Message boxes (OK only) and beeps. The window program shows them; tests record them.
class Notices {
 public:
  virtual ~Notices() = default;
  virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
  // Frequency and duration are hints; a desktop may only be able to ring its bell.
  virtual void Beep(int frequencyHz, int durationMs) = 0;
};
