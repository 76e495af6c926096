#pragma once

#include <string>
#include <vector>

#include "link/Notices.h"
#include "link/StatusStrip.h"

// Records every strip call in order, so a test can assert what the user was shown.
class RecordingStatusStrip : public StatusStrip {
 public:
  struct Message {
    std::string text;
    int32_t durationMs;
    bool block;
  };
  struct Progress {
    int32_t total;
    int32_t position;
  };

  void ShowStatusMessage(const std::string& text, int32_t durationMs, bool block) override;
  void SetProgress(int32_t total, int32_t position) override;
  void FlashActivity(bool fileTransfer) override;
  void ShowWarningSign(bool visible) override;

  std::vector<Message> messages;
  std::vector<Progress> progress;
  std::vector<bool> flashes;  // one entry per transaction: was it a file transfer
  std::vector<bool> warningSign;
};

class RecordingNotices : public Notices {
 public:
  struct Box {
    std::string text;
    std::string caption;
    bool warning = false;  // marked with the warning sign
  };
  void MessageBox(const std::string& text, const std::string& caption) override;
  // Recorded in questions and answered with answerYes, readingMs after it was asked.
  bool AskWarningQuestion(const std::string& text, const std::string& caption) override;
  void WarningBox(const std::string& text, const std::string& caption) override;
  void Beep(int frequencyHz, int durationMs) override;

  std::vector<Box> boxes;
  std::vector<Box> questions;
  bool answerYes = false;
  int readingMs = 0;  // how long the user takes over a question
  int beeps = 0;
};
