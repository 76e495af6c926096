#include "support/RaisedPriority.h"

#include <sys/resource.h>

namespace {

constexpr int kRaisedPrioritySteps = 5;

}  // namespace

// On Linux a priority is each thread's own, and a new thread or process takes its creator's.
RaisedPriority::RaisedPriority() : m_before(getpriority(PRIO_PROCESS, 0)) {
  setpriority(PRIO_PROCESS, 0, m_before - kRaisedPrioritySteps);
}

RaisedPriority::~RaisedPriority() {
  setpriority(PRIO_PROCESS, 0, m_before);
}
