#pragma once

#include <string>
#include <vector>

#include "cli/CliContext.h"

// config get: reads the box's record; writes it raw to outputFile when given, else prints it.
int RunConfigGet(CliContext& context, const std::string& outputFile, bool json);
// config decode: prints a configuration file offline in a model's layout.
int RunConfigDecode(const std::string& file, int modelCode, bool json);
// config set: changes named fields, writes the record as a page edit would, reads it back.
int RunConfigSet(CliContext& context, const std::vector<std::string>& assignments, bool json);
// config put: writes a configuration file to the box once it parses whole in its layout.
int RunConfigPut(CliContext& context, const std::string& file);
