#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "link/FrameCodec.h"
#include "platform/Clock.h"
#include "sim/BoxStatusRecord.h"
#include "sim/BoxStorage.h"

// How the simulated box presents itself and how it misbehaves when asked to.
struct SimOptions {
  uint8_t modelCode = 142;
  uint8_t firmwareVersion = 12;
  uint8_t hardwareVersion = 3;
  int nextFirmwareVersion = -1;    // reported after a completed firmware transfer; -1: one more
  int restartSilenceMs = 3000;     // how long a restart keeps the box silent
  int identifyLength = 4;          // bytes of the identify reply, 2 to 4
  int silentAfter = -1;            // stop answering after this many requests; -1 never
  std::set<uint8_t> refusedCodes;  // command codes answered with a refusal
  std::set<int> refusedRequests;   // requests refused by their number, counted from 1
  std::vector<uint8_t> noise;      // sent before every reply
  bool echo = false;               // sends the request back before the reply
  int lineBaud =
      0;  // paces the line as a serial line of this rate would (10 bits a byte); 0: no pacing
  std::string transcriptPath;                         // every request received, one hex line each
  std::optional<std::vector<std::string>> fileNames;  // the USB storage; unset: three samples
};

// The box as the configurator sees it: request frames in, reply frames out. It keeps a
// configuration record, a status, files, memory areas, a clock and a firmware release.
class BoxModel {
 public:
  explicit BoxModel(SimOptions options, Clock& clock = SystemClock());

  // Takes bytes from the line; returns what the box sends back (possibly nothing).
  std::vector<uint8_t> Receive(const uint8_t* data, size_t n);

  int RequestCount() const { return m_requests; }
  // Pulls the plug (true) or puts it back (false); safe from any thread.
  void SetUnplugged(bool unplugged) { m_unplugged = unplugged; }
  // Starts or stops refusing a command code (its high nibble counts); safe from any thread.
  void SetRefusing(uint8_t code, bool refuse) { m_refused[code >> 4] = refuse; }

  // What the box holds, for tests and for the demo.
  const std::vector<uint8_t>& ConfigRecord() const { return m_config; }
  const std::vector<std::string>& ShellCommands() const { return m_shellCommands; }
  int EdidProgrammings() const { return m_edid; }
  BoxStorage& Storage() { return m_storage; }
  SimStatus& Status() { return m_status; }

 private:
  struct Reply {
    uint8_t status;
    std::vector<uint8_t> payload;
  };
  using Bytes = std::vector<uint8_t>;

  void OnRequest(std::vector<uint8_t>& out);
  bool Silent();
  std::optional<Reply> Answer(uint8_t code, const Bytes& payload);
  Reply Identify() const;
  Reply Restart();
  Reply PlayerAction(const Bytes& payload);
  Reply WriteConfig(const Bytes& payload);
  Reply Shell(const Bytes& payload);
  Reply BoxFile(const Bytes& payload);
  Reply Area(const Bytes& payload);
  Reply BlockFirmware(const Bytes& payload);
  Reply SetClock(const Bytes& payload);
  void OnAreaCommitted(uint16_t area);
  std::tm BoxTime() const;
  void Record(uint8_t code, const Bytes& payload);

  SimOptions m_options;
  Clock& m_clock;
  Bytes m_payload;
  FrameReceiver m_reader;
  int m_requests = 0;
  std::atomic<bool> m_unplugged{false};
  std::array<std::atomic<bool>, 16> m_refused{};
  std::ofstream m_transcript;

  Bytes m_config;
  SimStatus m_status;
  BoxStorage m_storage;
  std::vector<std::string> m_shellCommands;
  int m_edid = 0;
  time_t m_clockOffset = 0;  // box time minus system time, in seconds
  int64_t m_silentUntilMs = 0;
  Bytes m_blockFirmware;
  bool m_firmwareComplete = false;
  std::optional<uint8_t> m_newHardwareVersion;
};
