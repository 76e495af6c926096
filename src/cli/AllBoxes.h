#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliContext.h"

// A command as it runs for one box: connects through the context and returns its exit code.
using BoxCommand = std::function<int(CliContext&)>;

// What became of the command on one port.
struct BoxRun {
  std::string port;
  int exitCode = kExitNoBox;
  bool answered = false;  // a box identified itself on the port
  BoxIdentity identity;
  std::ostringstream out;
  std::ostringstream err;
};

// The candidate ports (each --port given, else every port found), the command run on each at
// once on a thread of its own with its own link and output; a progress line a box while it
// works when showBoard and stdout is a terminal. Empty when there is no candidate port.
std::vector<BoxRun> RunOnEveryPort(const CliContext& base, bool showBoard,
                                   const BoxCommand& command);

// The box's model name, or "model <code>" for a code nobody knows.
std::string ModelNameOf(const BoxRun& run);
// "ok", "failed" or "no box", with the reason a box failed: the last line it got on stderr.
std::string OutcomeText(const BoxRun& run);

// --all: runs the command on every candidate port at once (each --port given, else every
// port found), each port on its own thread with its own link and its own output, so one
// port's faults never touch another's. Prints one result line per box (port, model name,
// firmware, outcome) with what the command printed for it below, then a summary; with json a
// list of one object per port. Exit code: kExitDone when every box succeeded, kExitFailed
// when any failed (or a port given with --port had no box), kExitNoBox when no box answered,
// kExitUsage when the command line was refused for every box alike.
int RunOnAllBoxes(const CliContext& base, bool json, const BoxCommand& command);
