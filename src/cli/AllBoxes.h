#pragma once

#include <functional>

#include "cli/CliContext.h"

// A command as it runs for one box: connects through the context and returns its exit code.
using BoxCommand = std::function<int(CliContext&)>;

// --all: runs the command on every candidate port at once (each --port given, else every
// port found), each port on its own thread with its own link and its own output, so one
// port's faults never touch another's. Prints one result line per box (port, model name,
// firmware, outcome) with what the command printed for it below, then a summary; with json a
// list of one object per port. Exit code: kExitDone when every box succeeded, kExitFailed
// when any failed (or a port given with --port had no box), kExitNoBox when no box answered,
// kExitUsage when the command line was refused for every box alike.
int RunOnAllBoxes(const CliContext& base, bool json, const BoxCommand& command);
