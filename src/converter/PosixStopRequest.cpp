/*
 * Installs one handler for SIGINT, SIGTERM and SIGHUP that only sets a flag, which StopRequested
 * reads on the job's ticks.
 */
#include <signal.h>

#include <initializer_list>

#include "converter/StopRequest.h"

namespace {

// The handler stores only into this sig_atomic_t flag, and it is never cleared once set.
volatile sig_atomic_t g_stopRequested = 0;

void NoteStopRequest(int) {
  g_stopRequested = 1;
}

}  // namespace

void ListenForStopRequests() {
  struct sigaction action {};
  action.sa_handler = NoteStopRequest;
  // No further signals are blocked while the handler runs.
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    sigaction(signal, &action, nullptr);
  }
}

bool StopRequested() {
  return g_stopRequested != 0;
}
