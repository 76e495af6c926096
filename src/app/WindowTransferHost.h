#pragma once

#include <wx/eventfilter.h>
#include <wx/window.h>
// A weak reference needs the whole window class before it.
#include <wx/weakref.h>

#include <memory>
#include <vector>

#include "service/TransferHost.h"

class Notices;
class wxEventLoopBase;

// Keeps the program's windows alive through a transfer that runs on the interface thread:
// between blocks, and while a reply is awaited, the windows repaint and answer the desktop,
// so the progress bar moves and the desktop never offers to kill a program in the middle of
// a firmware write. Meanwhile the contents of every window are disabled, and a filter keeps
// anything else from talking to the box: key and mouse events are dropped (not kept for
// later), and a timer that comes due is put off by its own interval. A close request is
// answered between blocks with a question, since a stopped transfer leaves the box on its
// old image or without its logo: on Yes the transfer stops before its next block and the
// window is closed once the transfer has ended; on No the transfer goes on untouched. The
// windows themselves stay enabled for that, since a disabled window never hears of the
// desktop's close box.
class WindowTransferHost : public TransferHost, private wxEventFilter {
 public:
  // The question is asked through notices, in languageIndex; notices outlive the host.
  WindowTransferHost(Notices& notices, int languageIndex);
  ~WindowTransferHost() override;

  void BeginTransfer() override;
  void BetweenBlocks() override;
  void WhileReplyAwaited() override;
  void EndTransfer() override;
  bool StopRequested() const override { return m_closing != nullptr; }

  bool Running() const { return m_depth > 0; }
  // Keeps part (and the windows holding it) enabled during transfers: some desktop themes
  // draw nothing of a disabled progress bar's fill, so the transfer would seem to stand still.
  void SpareWhileDisabled(wxWindow& part) { m_spared = &part; }

 private:
  int FilterEvent(wxEvent& event) override;
  void Breathe();
  void AnswerCloseRequest();
  void DisableContents();
  void EnableContents();

  Notices& m_notices;
  int m_language;
  int m_depth = 0;
  std::vector<wxWeakRef<wxWindow>> m_disabled;
  wxWeakRef<wxWindow> m_spared;
  wxWeakRef<wxWindow> m_closeAsked;  // a window whose close came in and is not answered yet
  wxWeakRef<wxWindow> m_closing;     // the window to close once the stopped transfer has ended
  // For a transfer that runs before any event loop does (start-up, tests).
  std::unique_ptr<wxEventLoopBase> m_ownLoop;
};
