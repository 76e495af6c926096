/*
 * Maps frequencies to the European channel raster of kBands and back. Each band is a run of
 * equally wide channels whose centres step by the width from the first, so CentreOf is linear, and
 * every lookup walks the two bands in order.
 */
#include "plan/ChannelNumbers.h"

#include <cstdlib>

namespace {

struct Band {
  int first;
  int last;
  int32_t firstCentreKHz;
  int32_t widthKHz;

  // Example: E69 is 474000 + 48 × 8000 = 858000.
  int32_t CentreOf(int number) const { return firstCentreKHz + (number - first) * widthKHz; }
};

constexpr Band kBands[] = {{5, 12, 177500, 7000}, {21, 69, 474000, 8000}};

ChannelPosition PositionIn(const Band& band, int number, int32_t frequencyKHz) {
  const int32_t centre = band.CentreOf(number);
  return {number, centre, band.widthKHz, frequencyKHz - centre};
}

}  // namespace

std::optional<ChannelPosition> ChannelOfFrequency(int32_t frequencyKHz) {
  for (const Band& band : kBands) {
    // E21 to E69 span 470000 up to 862000, and band III spans 174000 up to 230000; frequencies
    // between the bands match neither.
    const int32_t low = band.firstCentreKHz - band.widthKHz / 2;
    const int32_t high = band.CentreOf(band.last) + band.widthKHz / 2;
    if (frequencyKHz >= low && frequencyKHz < high) {
      // Example: 482000 is (482000 − 470000) / 8000 = 1 channel past E21, so it is E22 with offset
      // 0.
      return PositionIn(band, band.first + (frequencyKHz - low) / band.widthKHz, frequencyKHz);
    }
  }
  return std::nullopt;
}

std::optional<int32_t> ChannelCentreKHz(int number) {
  for (const Band& band : kBands) {
    if (number >= band.first && number <= band.last) {
      return band.CentreOf(number);
    }
  }
  return std::nullopt;
}

std::optional<ChannelPosition> NearestChannelOfWidth(int32_t frequencyKHz, int32_t widthKHz) {
  for (const Band& band : kBands) {
    // Each width belongs to one band, so the first match is the only one.
    if (band.widthKHz != widthKHz) {
      continue;
    }
    int nearest = band.first;
    for (int number = band.first; number <= band.last; ++number) {
      // The strict < keeps the lower channel on a tie. A frequency outside the band still gets the
      // band's edge channel, with a large offset.
      if (std::abs(frequencyKHz - band.CentreOf(number)) <
          std::abs(frequencyKHz - band.CentreOf(nearest))) {
        nearest = number;
      }
    }
    return PositionIn(band, nearest, frequencyKHz);
  }
  return std::nullopt;
}

std::string ChannelName(const ChannelPosition& channel) {
  return "E" + std::to_string(channel.number);
}

std::string ChannelText(const ChannelPosition& channel) {
  // An offset of zero takes "+".
  const std::string sign = channel.offsetKHz < 0 ? "-" : "+";
  return ChannelName(channel) + " " + sign + std::to_string(std::abs(channel.offsetKHz)) + " kHz";
}
