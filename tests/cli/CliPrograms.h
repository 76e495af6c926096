#pragma once

#include <string>
#include <vector>

#include "support/ChildProcess.h"

// velmora-cli run to its end with args.
inline CommandResult Cli(std::vector<std::string> args) {
  args.insert(args.begin(), BinaryPath("velmora-cli"));
  return RunCommand(args);
}

// The command line of a velmora-boxsim with args, for a BackgroundProcess.
inline std::vector<std::string> Sim(std::vector<std::string> args) {
  args.insert(args.begin(), BinaryPath("velmora-boxsim"));
  return args;
}
