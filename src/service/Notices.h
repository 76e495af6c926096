#pragma once

#include <string>

// Message boxes (OK only) and beeps. The window program shows them; tests record them.
class Notices {
 public:
  virtual ~Notices() = default;
  virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
  // A box that refuses what the user entered; a desktop marks it with its warning sign.
  virtual void WarningBox(const std::string& text, const std::string& caption) {
    MessageBox(text, caption);
  }
  // Frequency and duration are hints; a desktop may only be able to ring its bell.
  virtual void Beep(int frequencyHz, int durationMs) = 0;
};
