#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/SerialPort.h"

// A pseudo-terminal whose far side reads nothing until told to. Its near side, opened like
// any serial port, takes output until the terminal's buffers are full and then no more, as
// a line behind a wedged adapter.
class StalledLine {
 public:
  StalledLine() = default;
  ~StalledLine();
  StalledLine(const StalledLine&) = delete;
  StalledLine& operator=(const StalledLine&) = delete;

  // Creates the terminal pair; false when the system has none to give.
  bool Open();
  // The near side, for OpenSerialPort.
  const std::string& Path() const { return m_path; }
  // Reads and drops everything waiting on the far side; returns how many bytes that was.
  size_t DrainFarSide();

 private:
  int m_far = -1;
  std::string m_path;
};

// Writes pieces of pieceSize bytes until a write fails; returns how many milliseconds that
// failing write took, or -1 when far more than any terminal buffers went through.
int64_t FillUntilWriteFails(SerialPort& port, size_t pieceSize);
