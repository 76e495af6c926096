/*
 * Turns the record's list indexes into a channel's useful bit rate. Item maps an index to its
 * table entry or null, and any null gives nullopt. DvbTCapacityBps and DvbCCapacityBps do the
 * arithmetic in double and round to the nearest bit per second, and ChannelCapacityBps picks
 * between them by output mode.
 */
#include "plan/ChannelCapacity.h"

#include <cmath>

namespace {

constexpr double kDataCarriers8MHz = 6048;
constexpr double kUsefulSymbolSeconds8MHz = 896e-6;
constexpr double kOuterCode = 188.0 / 204.0;

struct Ratio {
  int numerator;
  int denominator;
};

constexpr int kBitsPerCarrier[] = {2, 4, 6};
constexpr Ratio kCodeRates[] = {{1, 2}, {2, 3}, {3, 4}, {5, 6}, {7, 8}};
constexpr Ratio kGuardIntervals[] = {{1, 32}, {1, 16}, {1, 8}, {1, 4}};
constexpr int32_t kBandwidthsKHz[] = {6000, 7000, 8000};
constexpr int kBitsPerCableSymbol[] = {4, 5, 6, 7, 8};

template <typename T, size_t N>
const T* Item(const T (&items)[N], int32_t index) {
  // Negative and too-large indexes both give null, e.g. index 3 of the three bandwidths.
  return index >= 0 && static_cast<size_t>(index) < N ? &items[index] : nullptr;
}

int64_t Rounded(double bitsPerSecond) {
  return static_cast<int64_t>(std::llround(bitsPerSecond));
}

}  // namespace

std::optional<int32_t> BandwidthKHz(int32_t bandwidth) {
  const int32_t* width = Item(kBandwidthsKHz, bandwidth);
  return width ? std::optional(*width) : std::nullopt;
}

std::optional<int64_t> DvbTCapacityBps(int32_t bandwidth, int32_t constellation, int32_t codeRate,
                                       int32_t guardInterval) {
  const int32_t* width = Item(kBandwidthsKHz, bandwidth);
  const int* bits = Item(kBitsPerCarrier, constellation);
  const Ratio* code = Item(kCodeRates, codeRate);
  const Ratio* guard = Item(kGuardIntervals, guardInterval);
  if (!width || !bits || !code || !guard) {
    return std::nullopt;
  }
  // 6048 / 896e-6 is 6,750,000 carriers a second at 8 MHz; at 7 MHz it is 7/8 of that.
  const double carriersPerSecond = kDataCarriers8MHz / kUsefulSymbolSeconds8MHz * *width / 8000.0;
  // This is 1/(1 + guard): for a 1/4 guard, 4/5.
  const double withGuard =
      static_cast<double>(guard->denominator) / (guard->denominator + guard->numerator);
  // Example: 8 MHz, QAM64, 2/3, 1/4 gives 6,750,000 × 6 × 2/3 × 188/204 × 4/5, about 19,905,882
  // b/s.
  return Rounded(carriersPerSecond * *bits * code->numerator / code->denominator * kOuterCode *
                 withGuard);
}

std::optional<int64_t> DvbCCapacityBps(int32_t symbolRateKBd, int32_t cableQam) {
  const int* bits = Item(kBitsPerCableSymbol, cableQam);
  // A negative rate gives nullopt; a rate of 0 gives 0.
  if (!bits || symbolRateKBd < 0) {
    return std::nullopt;
  }
  // Example: 6900 kBd at QAM64 (6 bits) is 41,400,000 × 188/204, about 38,152,941 b/s.
  return Rounded(symbolRateKBd * 1000.0 * *bits * kOuterCode);
}

std::optional<int64_t> ChannelCapacityBps(const DeviceConfig& config) {
  switch (config.Mode) {
    case kOutputDvbT:
      return DvbTCapacityBps(config.Bandwidth, config.Constellation, config.CodeRate,
                             config.GuardInterval);
    case kOutputDvbC:
      return DvbCCapacityBps(config.SymbolRate, config.CableQam);
    // Any other mode, IP output among them, has no capacity.
    default:
      return std::nullopt;
  }
}
