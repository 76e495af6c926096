#pragma once

#include <sys/types.h>

// Waits ms milliseconds, or only until the child process pid ends when that comes sooner;
// returns at once when it has ended already. Where the system cannot watch the process, the
// whole time is waited.
void WaitAtMostUntilEnd(pid_t pid, int ms);
