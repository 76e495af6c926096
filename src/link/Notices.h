#pragma once

#include <string>

// Message boxes and beeps. The window program shows them; tests record them.
class Notices {
 public:
  virtual ~Notices() = default;
  // OK only.
  virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
  // A warning with Yes and No, No the default: true when the user answers Yes. Where nobody
  // can be asked, the answer is No.
  virtual bool AskWarningQuestion(const std::string& /*text*/, const std::string& /*caption*/) {
    return false;
  }
  // A box that refuses what the user entered; a desktop marks it with its warning sign.
  virtual void WarningBox(const std::string& text, const std::string& caption) {
    MessageBox(text, caption);
  }
  // Frequency and duration are hints; a desktop may only be able to ring its bell.
  virtual void Beep(int frequencyHz, int durationMs) = 0;
};
