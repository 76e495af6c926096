#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The European broadcast channels: E5 to E12 in band III, 7 MHz wide, centres 177500 to
// 226500 kHz; E21 to E69 in bands IV and V, 8 MHz wide, centres 474000 to 858000 kHz.

struct ChannelPosition {
  int number = 0;         // 5..12 or 21..69
  int32_t centreKHz = 0;  // the channel's centre frequency
  int32_t widthKHz = 0;   // 7000 or 8000
  int32_t offsetKHz = 0;  // the frequency less the centre

  bool operator==(const ChannelPosition&) const = default;
};

// The channel whose span (centre - width/2 up to, not including, centre + width/2) holds the
// frequency; nullopt outside both bands.
std::optional<ChannelPosition> ChannelOfFrequency(int32_t frequencyKHz);

// The centre of channel E<number>; nullopt for a number of no channel.
std::optional<int32_t> ChannelCentreKHz(int number);

// The channel of the given width whose centre lies nearest the frequency (the lower one when
// two are as near); nullopt for a width no band has (6 MHz). Its offset is the frequency's.
std::optional<ChannelPosition> NearestChannelOfWidth(int32_t frequencyKHz, int32_t widthKHz);

// Offsets up to this far from a centre still count as on the raster: national plans shift
// channels by a sixth of a megahertz to keep neighbouring transmitters apart.
constexpr int32_t kRasterToleranceKHz = 167;

// "E21"
std::string ChannelName(const ChannelPosition& channel);
// "E21 +0 kHz", "E35 -166 kHz": the offset always signed.
std::string ChannelText(const ChannelPosition& channel);
