/*
 * Backs StalledLine and FillUntilWriteFails. Open makes a pseudo-terminal pair and keeps only its
 * far side, which DrainFarSide empties. FillUntilWriteFails writes through a SerialPort until a
 * write fails and reports how long that last write took.
 */
#include "support/StalledLine.h"

#include <unistd.h>

#include <chrono>
#include <vector>

#include "platform/PosixPseudoTerminal.h"

// Only the far-side descriptor is held here; it is closed only if Open got one.
StalledLine::~StalledLine() {
  if (m_far >= 0) {
    close(m_far);
  }
}

bool StalledLine::Open() {
  m_far = OpenPseudoTerminal(m_path);
  return m_far >= 0;
}

size_t StalledLine::DrainFarSide() {
  size_t total = 0;
  char buffer[4096];
  // Stops at the first read that returns 0 or an error, returning the bytes counted so far.
  for (ssize_t r; (r = read(m_far, buffer, sizeof buffer)) > 0;) {
    total += static_cast<size_t>(r);
  }
  return total;
}

int64_t FillUntilWriteFails(SerialPort& port, size_t pieceSize) {
  constexpr size_t kFarMoreThanAnyBuffer = 16 * 1024 * 1024;
  const std::vector<uint8_t> piece(pieceSize, 0x55);
  // Each write is timed on its own, so the result is the failing write's time alone; with
  // 4096-byte pieces, up to 4096 writes go through before -1.
  for (size_t written = 0; written < kFarMoreThanAnyBuffer; written += pieceSize) {
    const auto start = std::chrono::steady_clock::now();
    if (!port.Write(piece.data(), piece.size())) {
      return std::chrono::duration_cast<std::chrono::milliseconds>(
                 std::chrono::steady_clock::now() - start)
          .count();
    }
  }
  return -1;
}
