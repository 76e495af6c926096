#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "platform/SerialPort.h"

class BoxModel;

// A serial line that ends in a box model inside the same program: what is written reaches the
// model at once, and its answer waits to be read. The demo runs on it on every platform, as
// Windows has no pseudo-terminals to serve a box on.
class InProcessPort : public SerialPort {
 public:
  explicit InProcessPort(BoxModel& box) : m_box(box) {}

  int ReadByte() override;
  int ReadWaitingByte() override;
  bool Write(const uint8_t* data, size_t n) override;

 private:
  BoxModel& m_box;
  std::deque<uint8_t> m_answer;
};
