/*
 * Each call appends its arguments to a public vector in call order. Warning boxes go into the same
 * list as plain message boxes and are told apart only by the flag.
 */
#include "support/RecordingStatusStrip.h"

#include <chrono>
#include <thread>

void RecordingStatusStrip::ShowStatusMessage(const std::string& text, int32_t durationMs,
                                             bool block) {
  messages.push_back({text, durationMs, block});
}

void RecordingStatusStrip::SetProgress(int32_t total, int32_t position) {
  progress.push_back({total, position});
}

void RecordingStatusStrip::FlashActivity(bool fileTransfer) {
  flashes.push_back(fileTransfer);
}

void RecordingStatusStrip::ShowWarningSign(bool visible) {
  warningSign.push_back(visible);
}

void RecordingNotices::MessageBox(const std::string& text, const std::string& caption) {
  boxes.push_back({text, caption});
}

bool RecordingNotices::AskWarningQuestion(const std::string& text, const std::string& caption) {
  questions.push_back({text, caption});
  // This is a real sleep of the calling thread, so the caller sees a question that takes time to
  // answer; with the default of 0 it returns at once.
  std::this_thread::sleep_for(std::chrono::milliseconds(readingMs));
  return answerYes;
}

void RecordingNotices::WarningBox(const std::string& text, const std::string& caption) {
  boxes.push_back({text, caption, true});
}

// Frequency and duration are dropped; only the number of beeps is kept.
void RecordingNotices::Beep(int, int) {
  ++beeps;
}
