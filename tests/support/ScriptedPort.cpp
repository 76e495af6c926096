/*
 * Written bytes are parsed as request frames. Each complete frame is recorded and takes the next
 * scripted answer into input. Bytes scheduled in m_later move into input only once the fake clock
 * reaches their arrival time, and every read does that move first.
 */
#include "support/ScriptedPort.h"

ScriptedPort::ScriptedPort(FakeClock& clock)
    : m_clock(clock),
      m_payload(kMaxPayload),
      m_requestReader(FrameReceiver::Accept::Requests, m_payload.data(), m_payload.size()) {}

void ScriptedPort::ArriveLater(const std::vector<uint8_t>& wire, int64_t startMs,
                               int64_t usPerByte) {
  for (size_t i = 0; i < wire.size(); ++i) {
    // Arrival times round down to whole milliseconds: with startMs 100 and usPerByte 500, bytes 0
    // to 3 arrive at 100, 100, 101 and 101.
    m_later.emplace_back(startMs + static_cast<int64_t>(i) * usPerByte / 1000, wire[i]);
  }
}

void ScriptedPort::TakeArrived() {
  while (!m_later.empty() && m_later.front().first <= m_clock.now) {
    input.push_back(m_later.front().second);
    m_later.pop_front();
  }
}

void ScriptedPort::Receive(const std::vector<uint8_t>& wire) {
  // While paced bytes are still pending, an answer is queued at the last one's arrival time, so it
  // cannot overtake them.
  if (m_later.empty()) {
    input.insert(input.end(), wire.begin(), wire.end());
    return;
  }
  ArriveLater(wire, m_later.back().first, 0);
}

int ScriptedPort::ReadByte() {
  TakeArrived();
  if (input.empty()) {
    // A byte that arrives within the read's wait is still returned by it.
    m_clock.now += 1;
    TakeArrived();
  }
  if (input.empty()) {
    return -1;
  }
  const uint8_t byte = input.front();
  input.pop_front();
  return byte;
}

int ScriptedPort::ReadWaitingByte() {
  TakeArrived();
  if (input.empty()) {
    return -1;
  }
  const uint8_t byte = input.front();
  input.pop_front();
  return byte;
}

bool ScriptedPort::Write(const uint8_t* data, size_t n) {
  const int index = static_cast<int>(writeSizes.size());
  writeSizes.push_back(n);
  // The call counts in writeSizes even when it fails, so failWritesFrom indexes every call; a
  // failed call writes and parses nothing.
  if (failWritesFrom >= 0 && index >= failWritesFrom) {
    return false;
  }
  for (size_t i = 0; i < n; ++i) {
    written.push_back(data[i]);
    // A frame for which Ok() is false is neither recorded nor answered.
    if (m_requestReader.Feed(data[i]) && m_requestReader.Ok()) {
      const auto length = static_cast<size_t>(m_requestReader.Length());
      requests.emplace_back(m_payload.begin(), m_payload.begin() + length);
      requestCodes.push_back(m_requestReader.Status());
      requestTimes.push_back(m_clock.now);
      if (!answers.empty()) {
        // A nullopt answer is used up without adding input, so that request meets silence.
        if (answers.front()) {
          Receive(*answers.front());
        }
        answers.pop_front();
      }
    }
  }
  return true;
}
