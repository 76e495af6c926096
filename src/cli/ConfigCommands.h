#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/CliContext.h"

// Reads a configuration file of at most kMaxConfigFileBytes from a regular file; on failure
// prints why and returns kExitUsage.
int ReadConfigFile(const std::string& path, std::vector<uint8_t>& bytes);

// Values are printed in the settings page's words unless the context (or raw) asks for the
// record's numbers, and config set takes them in the page's words too.

// config get: reads the box's record; writes it raw to outputFile when given, else prints it.
int RunConfigGet(CliContext& context, const std::string& outputFile, bool json);
// config decode: prints a configuration file offline in a model's layout, with a warning
// when a value lies outside what the settings page allows on that model.
int RunConfigDecode(const std::string& file, int modelCode, bool json, bool raw);
// config set: changes named fields, writes the record as a page edit would, reads it back.
// A value the settings page would refuse is refused with the page's warning; a schedule field
// the schedule editor could not have written only without force.
int RunConfigSet(CliContext& context, const std::vector<std::string>& assignments, bool force,
                 bool json);
// config put: a configuration file that parses whole in the box's layout, corrected as a
// write from the page corrects it, written to the box and read back. A file with a value the
// settings page would not take, or a schedule entry the schedule editor could not have written,
// is written only when forced.
int RunConfigPut(CliContext& context, const std::string& file, bool force);
