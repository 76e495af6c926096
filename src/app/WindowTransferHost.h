#pragma once

#include <wx/eventfilter.h>

#include <memory>

#include "service/TransferHost.h"

class wxEventLoopBase;
class wxWindowDisabler;

// Keeps the program's windows alive through a transfer that runs on the interface thread:
// between blocks, and while a reply is awaited, the windows repaint and answer the desktop,
// so the progress bar moves and the desktop never offers to kill a program in the middle of
// a firmware write. Meanwhile every window is disabled, and a filter keeps anything else from
// talking to the box or ending the program: key and mouse events and close requests are
// dropped (not kept for later), and a timer that comes due is put off by its own interval.
class WindowTransferHost : public TransferHost, private wxEventFilter {
 public:
  WindowTransferHost();
  ~WindowTransferHost() override;

  void BeginTransfer() override;
  void BetweenBlocks() override;
  void EndTransfer() override;

  bool Running() const { return m_nDepth > 0; }

 private:
  int FilterEvent(wxEvent& event) override;
  void Breathe();

  int m_nDepth = 0;
  std::unique_ptr<wxWindowDisabler> m_disabler;
  // For a transfer that runs before any event loop does (start-up, tests).
  std::unique_ptr<wxEventLoopBase> m_ownLoop;
};
