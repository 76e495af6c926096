#pragma once

#include <cstdint>
#include <optional>

#include "record/DeviceConfig.h"

// The useful bit rate a channel carries, in bits per second, from the record's list indexes
// (Bandwidth 0 6, 1 7, 2 8 MHz; Constellation 0 QPSK, 1 QAM16, 2 QAM64; CodeRate 0 1/2 .. 4
// 7/8; GuardInterval 0 1/32, 1 1/16, 2 1/8, 3 1/4; CableQam 0 QAM16 .. 4 QAM256). nullopt
// when an index is none of the list's.

// DVB-T: 6048 data carriers per 896 us useful symbol at 8 MHz, scaled to the bandwidth,
// times the bits per carrier, the code rate and 188/204 (the outer code), over one plus the
// guard interval. The 2K and 8K modes carry the same.
std::optional<int64_t> DvbTCapacityBps(int32_t bandwidth, int32_t constellation, int32_t codeRate,
                                       int32_t guardInterval);

// DVB-C: the symbol rate times the bits per symbol times 188/204. The box holds SymbolRate in
// kilobaud (6900 is 6.9 MBd), the unit an installer types.
std::optional<int64_t> DvbCCapacityBps(int32_t symbolRateKBd, int32_t cableQam);

// The channel of the record's output mode; nullopt for IP output, which has no channel
// limit, and for an index none of the lists has.
std::optional<int64_t> ChannelCapacityBps(const DeviceConfig& config);

// The bandwidth list's width in kHz; nullopt for no item.
std::optional<int32_t> BandwidthKHz(int32_t bandwidth);
