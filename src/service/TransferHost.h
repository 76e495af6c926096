#pragma once

// What a block-by-block transfer asks of the program around it. The window program keeps
// its windows disabled for input but repainting and answering the desktop between blocks,
// so a long transfer is never taken for a hung program; the command-line tool and tests
// need nothing of it.
class TransferHost {
 public:
  virtual ~TransferHost() = default;
  // Before the first block: from here on no user input may be acted on.
  virtual void BeginTransfer() {}
  // After each block.
  virtual void BetweenBlocks() {}
  // Now and then while a block's reply is awaited. Nothing that waits for the user may run
  // here: the reply's time-out runs on, and a late reply has the block sent again.
  virtual void WhileReplyAwaited() {}
  // After the last block, failed or not: input is taken again.
  virtual void EndTransfer() {}
  // The user asked to end the program: the transfer stops before its next block.
  virtual bool StopRequested() const { return false; }
};

// For callers with nothing to keep alive.
inline TransferHost& NoTransferHost() {
  static TransferHost host;
  return host;
}
