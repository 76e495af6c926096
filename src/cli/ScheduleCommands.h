#pragma once

#include <string>
#include <vector>

#include "cli/CliContext.h"

// A new entry as typed: "play" or "record" (or the list's "Play", "Rec"; any case), the file,
// "YYYY-MM-DD HH:MM" twice and the weekdays as the list shows them in English ("M-W---S") or
// by name ("Mon,Wed,Sun"); empty for every day.
struct TypedScheduleEntry {
  std::string action;
  std::string file;
  std::string from;
  std::string to;
  std::string days;
};

// schedule list: the entries as the page lists them, numbered from 1.
int RunScheduleListCommand(CliContext& context, bool json);
// schedule add: the entry under the page's rules (a refused one exits 2 with the reason),
// written, read back and listed.
int RunScheduleAddCommand(CliContext& context, const TypedScheduleEntry& typed, bool json);
// schedule delete: the entries of the rows given (numbered from 1), written, read back, listed.
int RunScheduleDeleteCommand(CliContext& context, const std::vector<int>& rows, bool json);
