#pragma once

#include <deque>

#include "platform/SerialPort.h"
#include "sim/BoxModel.h"
#include "support/FakeClock.h"

// A line straight into a simulated box, without a terminal or a thread: what is written is
// answered at once. Reads on an empty line cost one millisecond of fake time.
class SimPort : public SerialPort {
 public:
  SimPort(BoxModel& box, FakeClock& clock) : m_box(box), m_clock(clock) {}

  int ReadByte() override {
    if (m_input.empty()) {
      m_clock.now += 1;
      return -1;
    }
    return ReadWaitingByte();
  }

  int ReadWaitingByte() override {
    if (m_input.empty()) {
      return -1;
    }
    const uint8_t byte = m_input.front();
    m_input.pop_front();
    return byte;
  }

  bool Write(const uint8_t* data, size_t n) override {
    const auto reply = m_box.Receive(data, n);
    m_input.insert(m_input.end(), reply.begin(), reply.end());
    return true;
  }

 private:
  BoxModel& m_box;
  FakeClock& m_clock;
  std::deque<uint8_t> m_input;
};
