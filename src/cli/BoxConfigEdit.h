#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "cli/CliContext.h"
#include "record/DeviceConfig.h"

// What the box's configuration commands hold in common: the read, the write with its
// read-back, and a change made as the page makes one.

constexpr const char* kUnreadableConfigText = "the box did not give a readable configuration";

// Reads the connected box's record (command 0x70) and decodes it; false when either fails.
bool ReadBoxConfig(CliContext& context, std::vector<uint8_t>& record, DeviceConfig& config);
// As ReadBoxConfig, for a command that needs the record: when the box gives none readable,
// says so and returns kExitFailed; else kExitDone.
int ReadBoxConfigOrSay(CliContext& context, std::vector<uint8_t>& record, DeviceConfig& config);

// Writes a record (command 0x50) and reads the configuration back into held. On failure
// prints why and returns the exit code.
int WriteAndReadBack(CliContext& context, const std::vector<uint8_t>& record, DeviceConfig& held);

// One change to the box's configuration: read, change, corrected as a page write is, written
// and read back into held. change returns kExitDone to go on, or an exit code to stop with
// nothing written (it prints its own reason).
int EditBoxConfig(CliContext& context, const std::function<int(DeviceConfig&)>& change,
                  DeviceConfig& held);
