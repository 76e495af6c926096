#pragma once

#include <cstdint>
#include <string>

// The status strip's operations as the logic sees them. The strip window implements them;
// tests record the calls. All texts are UTF-8.
class StatusStrip {
 public:
  virtual ~StatusStrip() = default;
  // Shows text for durationMs; a later message replaces it. With block, the caller is held
  // for durationMs while the text stays up.
  virtual void ShowStatusMessage(const std::string& text, int32_t durationMs, bool block) = 0;
  // total 0 hides the bar; otherwise the bar shows position out of total.
  virtual void SetProgress(int32_t total, int32_t position) = 0;
  // Called once per transaction on an open port; fileTransfer lights the transfer lamp too.
  virtual void FlashActivity(bool fileTransfer) = 0;
  // The warning sign shown while the box must not be switched off.
  virtual void ShowWarningSign(bool visible) = 0;
};
