/*
 * Each override does what a window would do: it updates the matching field and adds one entry to
 * calls. ShowMessage ends its text with a line break, ClearLog empties the view, and FillProgress
 * moves the position to the last range that was set.
 */
#include "RecordingJobHost.h"

void RecordingJobHost::ShowLogText(const std::string& text) {
  view += text;
  calls.push_back("log " + text);
}

void RecordingJobHost::ShowMessage(const std::string& text) {
  view += text + "\n";
  calls.push_back("message " + text);
}

void RecordingJobHost::ClearLog() {
  view.clear();
  calls.push_back("clear");
}

void RecordingJobHost::SetStatusLine(const std::string& text) {
  statusLine = text;
  calls.push_back("status " + text);
}

void RecordingJobHost::SetProgressRange(int seconds) {
  progressRange = seconds;
  calls.push_back("range " + std::to_string(seconds));
}

void RecordingJobHost::SetProgressPosition(int seconds) {
  progressPosition = seconds;
  calls.push_back("position " + std::to_string(seconds));
}

void RecordingJobHost::FillProgress() {
  // Stays 0 when SetProgressRange was never called.
  progressPosition = progressRange;
  calls.push_back("filled");
}

void RecordingJobHost::ArmTimer(int id, int ms) {
  armedTimers.emplace_back(id, ms);
  calls.push_back("timer " + std::to_string(id) + " " + std::to_string(ms));
}
