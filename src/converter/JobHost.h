#pragma once

#include <string>

// The window timers of the converter, by id. Every timer fires once; whoever handles a tick
// arms the timer needed next.
inline constexpr int kFormCheckTimer = 0;
inline constexpr int kLogOpenTimer = 1;
inline constexpr int kLogReadTimer = 2;

// What a conversion job shows and the timers it runs on. The converter window implements it,
// and so does the command-line form; tests record the calls and tick by hand. Texts are UTF-8.
class JobHost {
 public:
  virtual ~JobHost() = default;
  // ffmpeg's log text exactly as read, line ends included.
  virtual void ShowLogText(const std::string& text) = 0;
  // One of the converter's own messages, followed by a line break.
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void ClearLog() = 0;
  virtual void SetStatusLine(const std::string& text) = 0;
  // The progress bar runs from 0 to seconds.
  virtual void SetProgressRange(int seconds) = 0;
  virtual void SetProgressPosition(int seconds) = 0;
  // The bar shows the job done: full, whatever its range.
  virtual void FillProgress() = 0;
  // Fires timer id once, ms milliseconds from now.
  virtual void ArmTimer(int id, int ms) = 0;
};
