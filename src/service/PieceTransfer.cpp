/*
 * Sends a buffer piece by piece through a callback, with progress reports and host pauses between
 * the pieces.
 */
#include "service/PieceTransfer.h"

#include <algorithm>

PiecesSent SendInPieces(const uint8_t* data, size_t size, size_t pieceSize, TransferHost& host,
                        const std::function<bool(size_t, const uint8_t*, size_t)>& send,
                        const std::function<void(size_t)>& progress) {
  PiecesSent sent{true, 0};
  while (sent.ok && sent.offset < size) {
    const size_t n = std::min(size - sent.offset, pieceSize);
    sent.ok = send(sent.offset, data + sent.offset, n);
    sent.offset += n;
    if (progress) {
      progress(sent.offset);
    }
    host.BetweenBlocks();
    // The stop request is checked only while bytes remain, so a stop asked for after the last
    // piece does not fail a finished transfer.
    if (sent.offset < size && host.StopRequested()) {
      sent.ok = false;
    }
  }
  return sent;
}
