#pragma once

#include <atomic>
#include <cstdint>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "link/FrameCodec.h"
#include "platform/Clock.h"

// How the simulated box presents itself and how it misbehaves when asked to.
struct SimOptions {
  uint8_t modelCode = 142;
  uint8_t firmwareVersion = 12;
  uint8_t hardwareVersion = 3;
  int identifyLength = 4;          // bytes of the identify reply, 2 to 4
  int silentAfter = -1;            // stop answering after this many requests; -1 never
  std::set<uint8_t> refusedCodes;  // command codes answered with a refusal
  std::vector<uint8_t> noise;      // sent before every reply
  bool echo = false;               // sends the request back before the reply
  std::string transcriptPath;      // every request received, one hex line each
};

// The box as the configurator sees it: request frames in, reply frames out.
class BoxModel {
 public:
  explicit BoxModel(SimOptions options, Clock& clock = SystemClock());

  // Takes bytes from the line; returns what the box sends back (possibly nothing).
  std::vector<uint8_t> Receive(const uint8_t* data, size_t n);

  int RequestCount() const { return m_nRequests; }
  // Pulls the plug (true) or puts it back (false); safe from any thread.
  void SetUnplugged(bool unplugged) { m_bUnplugged = unplugged; }

 private:
  struct Reply {
    uint8_t status;
    std::vector<uint8_t> payload;
  };

  void OnRequest(std::vector<uint8_t>& out);
  std::optional<Reply> Answer(uint8_t code, const std::vector<uint8_t>& payload);
  void Record(uint8_t code, const std::vector<uint8_t>& payload);

  SimOptions m_options;
  Clock& m_clock;
  std::vector<uint8_t> m_payload;
  FrameReceiver m_reader;
  int m_nRequests = 0;
  std::atomic<bool> m_bUnplugged{false};
  std::ofstream m_transcript;
};
