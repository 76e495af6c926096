#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "service/TransferHost.h"

struct PiecesSent {
  bool ok;        // every piece was sent and accepted
  size_t offset;  // bytes handed to send, the refused piece included
};

// Sends size bytes in pieces of at most pieceSize through send(offset, piece, n), in order,
// stopping after the first refused piece, or before the next one when the host asks to stop.
// After each piece, progress gets the new offset and the host its breath. Nothing is sent
// when size is 0.
PiecesSent SendInPieces(const uint8_t* data, size_t size, size_t pieceSize, TransferHost& host,
                        const std::function<bool(size_t, const uint8_t*, size_t)>& send,
                        const std::function<void(size_t)>& progress = {});
