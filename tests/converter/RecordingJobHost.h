#pragma once

#include <string>
#include <utility>
#include <vector>

#include "converter/JobHost.h"

// Keeps what a job shows as a window would (log view, status line, bar) and records every
// call in order, so tests check both the result and the order of the steps.
class RecordingJobHost : public JobHost {
 public:
  void ShowLogText(const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  void ClearLog() override;
  void SetStatusLine(const std::string& text) override;
  void SetProgressRange(int seconds) override;
  void SetProgressPosition(int seconds) override;
  void FillProgress() override;
  void ArmTimer(int id, int ms) override;

  std::string view;
  std::string statusLine;
  int progressRange = 0;
  int progressPosition = 0;
  // "status <text>", "range <n>", "position <n>", "filled", "timer <id> <ms>",
  // "message <text>", "clear", "log <text>".
  std::vector<std::string> calls;
  std::vector<std::pair<int, int>> armedTimers;
};
