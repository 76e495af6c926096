#pragma once

#include <optional>
#include <string>

#include "cli/CliContext.h"

// The operand that stands for the connected box's configuration instead of a file.
constexpr const char* kBoxOperand = "box";

// config diff: a and b are configuration files or "box"; both are read in the layout of
// a's model (modelCode when given; the box's when a is the box; else the box's when b is the
// box and a is whole in its layout; else the layout a is whole in) under the rules a file
// load follows. Prints one line a differing field ("Programs[0].Lcn: 1 -> 77"), or with json
// a list of {field, a, b}. Exit code: kExitDone when equal, kExitFailed when different,
// kExitUsage when a side cannot be read or decoded in that layout, kExitNoBox when "box" is
// given and no box answers.
int RunConfigDiff(CliContext& context, const std::string& a, const std::string& b,
                  std::optional<int> modelCode, bool json);
