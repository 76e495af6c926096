#pragma once

#include "cli/CliContext.h"

// lineup: the headend's channel plan. Reads the configuration of every box (with all, every
// candidate port at once; else the one box found) and prints one row per box (port, model,
// name, frequency, channel, capacity, load, each program's service id, LCN and name), then
// each box's own findings and the findings across the boxes. csv prints the rows alone as
// comma-separated values, the findings going to stderr; json one object with "boxes" and
// "findings". Exit kExitDone without errors, kExitFailed on any error (or a port given with
// --port that held no box), kExitNoBox when no box answered, kExitUsage for csv with json.
int RunLineupCommand(const CliContext& base, bool all, bool json, bool csv);
