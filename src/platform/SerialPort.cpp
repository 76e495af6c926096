/*
 * Holds the platform-neutral serial helpers: the write time limit derived from the line speed, and
 * the user's text for an open failure.
 */
#include "platform/SerialPort.h"

#include "platform/SystemError.h"

namespace {

constexpr int64_t kBaudRate = 115200;
constexpr int64_t kBitsPerByte = 10;  // start bit, 8 data bits, stop bit
constexpr int64_t kWriteGraceMs = 1000;

}  // namespace

int64_t WriteTimeLimitMs(size_t n) {
  const auto bits = static_cast<int64_t>(n) * kBitsPerByte;
  // Rounds the line time up to whole milliseconds and adds the grace: 64 bytes are 640 bits,
  // 640000/115200 rounds up to 6, giving 1006 ms.
  return (bits * 1000 + kBaudRate - 1) / kBaudRate + kWriteGraceMs;
}

std::string DescribePortOpenError(PortOpenError error, int systemError) {
  switch (error) {
    case PortOpenError::None:
      return "available";
    case PortOpenError::Missing:
      return "no such device";
    case PortOpenError::Permission:
      return "permission denied (the user must be in the dialout group)";
    case PortOpenError::Busy:
      return "busy (held by another program)";
    case PortOpenError::NotATerminal:
      return "not a serial port";
    case PortOpenError::Other:
      break;
  }
  // Other, and any value outside the enum, gets the system's text for the code.
  return "cannot open: " + SystemErrorText(systemError);
}
