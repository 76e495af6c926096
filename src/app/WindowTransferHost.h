#pragma once

#include <memory>

#include "service/TransferHost.h"

class wxEventLoopBase;
class wxWindowDisabler;

// Keeps the program's windows alive through a transfer that runs on the interface thread:
// every window is disabled for the whole transfer, but between blocks (and while a reply is
// awaited) the windows repaint and answer the desktop, so the progress bar moves and the
// desktop never offers to kill a program in the middle of a firmware write. Timers are held
// back, so nothing else talks to the box meanwhile, and input that arrives is delivered to
// disabled windows, which drop it: nothing the user does during the transfer is acted on,
// then or later.
class WindowTransferHost : public TransferHost {
 public:
  WindowTransferHost();
  ~WindowTransferHost() override;

  void BeginTransfer() override;
  void BetweenBlocks() override;
  void EndTransfer() override;

  // True from BeginTransfer to the matching EndTransfer; closing is refused meanwhile.
  bool Running() const { return m_nDepth > 0; }

 private:
  void Breathe();

  int m_nDepth = 0;
  std::unique_ptr<wxWindowDisabler> m_disabler;
  // For a transfer that runs before any event loop does (start-up, tests).
  std::unique_ptr<wxEventLoopBase> m_ownLoop;
};
