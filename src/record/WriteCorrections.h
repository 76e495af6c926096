#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "record/DeviceConfig.h"

// What a write does to the values taken from the page before the record is built. The page
// and the command-line tool go through PrepareConfigForWrite so both send the same record.

// A frequency outside 47000..862000 kHz is sent as 474000; program A's video bit rate
// outside 500..15000 kb/s as 6000. Program B's bit rate is sent as held.
void CorrectOutOfRangeValues(DeviceConfig& config);

// The play file name as the box expects it: the part before the first ".", at most 28
// characters (UTF-16 units), then ".ts"; an empty name becomes ".ts".
std::string NormalisePlayFileName(std::string_view typed);

// Model 121 with LITE hardware has no source choice, no DHCP and no IP output.
void ApplyLiteRules(DeviceConfig& config, uint8_t modelCode);

// All of the above, in the order a write applies them; PlayFileName is normalised as held.
void PrepareConfigForWrite(DeviceConfig& config, uint8_t modelCode);

// The one write path of the page, of configuration files loaded into it and of the
// command-line tool: the corrections above, then the record in the model's layout. Empty
// when the record would not fit the exchange buffer; nothing is ever cut.
std::vector<uint8_t> CorrectAndEncode(DeviceConfig& config, uint8_t modelCode);
