#include <windows.h>

#include <atomic>

#include "converter/StopRequest.h"

namespace {

std::atomic<bool> g_stopRequested{false};

// Runs on a thread of its own that the system starts for the event.
BOOL WINAPI NoteStopRequest(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) {
    return FALSE;
  }
  g_stopRequested = true;
  return TRUE;
}

}  // namespace

void ListenForStopRequests() {
  SetConsoleCtrlHandler(NoteStopRequest, TRUE);
}

bool StopRequested() {
  return g_stopRequested;
}
