#include "support/ScriptedPort.h"

ScriptedPort::ScriptedPort(FakeClock& clock)
    : m_clock(clock),
      m_payload(kMaxPayload),
      m_requestReader(FrameReceiver::Accept::Requests, m_payload.data(), m_payload.size()) {}

int ScriptedPort::ReadByte() {
  if (input.empty()) {
    m_clock.now += 1;
    return -1;
  }
  const uint8_t byte = input.front();
  input.pop_front();
  return byte;
}

int ScriptedPort::ReadWaitingByte() {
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
  if (failWritesFrom >= 0 && index >= failWritesFrom) {
    return false;
  }
  for (size_t i = 0; i < n; ++i) {
    written.push_back(data[i]);
    if (m_requestReader.Feed(data[i]) && m_requestReader.Ok()) {
      const auto length = static_cast<size_t>(m_requestReader.Length());
      requests.emplace_back(m_payload.begin(), m_payload.begin() + length);
      requestCodes.push_back(m_requestReader.Status());
      requestTimes.push_back(m_clock.now);
      if (!answers.empty()) {
        if (answers.front()) {
          input.insert(input.end(), answers.front()->begin(), answers.front()->end());
        }
        answers.pop_front();
      }
    }
  }
  return true;
}
