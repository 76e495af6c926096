#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// One open serial line as the link sees it.
class SerialPort {
 public:
  virtual ~SerialPort() = default;
  // Waits about one millisecond for a byte; returns it, or -1 on silence or failure.
  virtual int ReadByte() = 0;
  // Returns a byte that has already arrived, or -1 at once when none is waiting.
  virtual int ReadWaitingByte() = 0;
  // Hands all n bytes to the line and returns once they are taken; false when the line
  // refused them or did not take them all within WriteTimeLimitMs(n), as when the far side
  // has stopped reading. A write never blocks beyond that limit.
  virtual bool Write(const uint8_t* data, size_t n) = 0;
};

// How long a write of n bytes may take: their time on the line at 115200 baud (ten bits a
// byte) plus one second of grace for the adapter and the far side.
int64_t WriteTimeLimitMs(size_t n);

enum class PortOpenError { None, Missing, Permission, Busy, NotATerminal, Other };

struct PortOpenResult {
  std::unique_ptr<SerialPort> port;  // null unless error is None
  PortOpenError error = PortOpenError::None;
  int systemError = 0;  // errno, or GetLastError on Windows, of the failing call
};

// Opens path for exclusive use at 115200 baud, 8 data bits, no parity, one stop bit, raw.
// A port held by another program (lock or exclusive mode) gives Busy. On Windows path is a
// port name (COM5) or a device path (\\.\COM5).
PortOpenResult OpenSerialPort(const std::string& path);

// A short reason for the user, e.g. "busy (held by another program)".
std::string DescribePortOpenError(PortOpenError error, int systemError);
