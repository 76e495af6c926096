#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

// What the simulated box reports in its status record.
struct SimStatus {
  uint8_t usbState = 0;  // 1 recording, 2 playing
  uint8_t autoMode = 1;
  bool hasFileList = true;
  std::vector<std::string> fileNames;
  bool withClock = true;
};

// The reply to the status command for a model: one input block per program (an HDMI input
// of 1080 progressive lines at 50 pictures with PCM audio), the automatic-mode byte where
// the model has one, the file list and the clock.
std::vector<uint8_t> BuildStatusRecord(uint8_t modelCode, const SimStatus& status,
                                       const std::tm& clock);
