#pragma once

#include <cstdint>
#include <vector>

#include "record/DeviceConfig.h"

// What a program needs of the channel, in bits per second: its video and audio bit rates and
// what the box's multiplexer adds around them.

// The transport's share, taken high so that a plan which fits here fits on air: 5 % of the
// elementary streams (4 header bytes in every 188-byte packet are 2.1 %, the PES headers and
// the padded last packet of each PES packet about 1 % more, the rest a margin for the
// multiplexer's own constant-rate stuffing), plus 150 kb/s a program for its PMT, PCR and its
// share of the PAT, SDT, NIT, EIT and TDT at their usual repetition rates.
constexpr int kOverheadPercent = 5;
constexpr int64_t kOverheadBpsPerProgram = 150000;

// The audio list's bit rate in kb/s (0 128, 1 192, 2 256, 3 320); an index of no item counts
// as the highest, so an unknown value never makes the plan look better than it is.
int32_t AudioKbps(int32_t audioBitRate);

// Video + audio + overhead; a negative video rate counts as 0.
int64_t ProgramLoadBps(const ProgramConfig& program);

// Each carried program's load, program A first: two on the two-program model, else one.
std::vector<int64_t> ProgramLoadsBps(const DeviceConfig& config, uint8_t modelCode);
