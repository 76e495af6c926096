#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "link/FrameCodec.h"
#include "platform/SerialPort.h"
#include "support/FakeClock.h"

// An in-memory line. Every complete request frame written to it takes the next scripted
// answer (raw wire bytes, or nothing for silence) into its input. A read on an empty input
// costs one millisecond of fake time, as a real read wait does; a read of waiting bytes only
// costs nothing.
class ScriptedPort : public SerialPort {
 public:
  explicit ScriptedPort(FakeClock& clock);

  int ReadByte() override;
  int ReadWaitingByte() override;
  bool Write(const uint8_t* data, size_t n) override;

  // Scripts the answer to the next request; std::nullopt stays silent.
  void Answer(std::optional<std::vector<uint8_t>> wire) { answers.push_back(std::move(wire)); }
  // Bytes that reach the line later, the first at fake time startMs and one every usPerByte
  // microseconds after it, as a reply the line paces; answers queue behind them.
  void ArriveLater(const std::vector<uint8_t>& wire, int64_t startMs, int64_t usPerByte);

  std::deque<uint8_t> input;  // bytes waiting to be read
  std::deque<std::optional<std::vector<uint8_t>>> answers;
  std::vector<uint8_t> written;                // every byte written, in order
  std::vector<size_t> writeSizes;              // size of each write call
  std::vector<std::vector<uint8_t>> requests;  // payloads of the complete request frames
  std::vector<uint8_t> requestCodes;           // their command codes
  std::vector<int64_t> requestTimes;           // fake time at which each one was complete
  int failWritesFrom = -1;                     // write call index from which writes fail

 private:
  void TakeArrived();
  void Receive(const std::vector<uint8_t>& wire);

  FakeClock& m_clock;
  std::deque<std::pair<int64_t, uint8_t>> m_later;  // arrival time in ms, byte
  std::vector<uint8_t> m_payload;
  FrameReceiver m_requestReader;
};
