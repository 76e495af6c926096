#include "sim/InProcessPort.h"

#include <chrono>
#include <thread>

#include "sim/BoxModel.h"

int InProcessPort::ReadByte() {
  const int byte = ReadWaitingByte();
  if (byte < 0) {
    // Silence lasts as long as a real port's read time-out, so the link's waits keep their
    // length in time and not only in attempts.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return byte;
}

int InProcessPort::ReadWaitingByte() {
  if (m_answer.empty()) {
    return -1;
  }
  const uint8_t byte = m_answer.front();
  m_answer.pop_front();
  return byte;
}

bool InProcessPort::Write(const uint8_t* data, size_t n) {
  const std::vector<uint8_t> answer = m_box.Receive(data, n);
  m_answer.insert(m_answer.end(), answer.begin(), answer.end());
  return true;
}
