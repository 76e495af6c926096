/*
 * Checks the channel bit-rate functions against known values: DVB-T by bandwidth, constellation,
 * code rate and guard index; DVB-C by symbol rate and QAM index; and the record's Mode choosing
 * between them. Every result is compared as text at two decimals, so only the rounded Mb/s figure
 * matters. An index that names no item must give no capacity.
 */
#include "plan/ChannelCapacity.h"

#include <gtest/gtest.h>

#include "plan/PlanTexts.h"

namespace {

// An empty result becomes "none", so it shows up in the failure message instead of being
// dereferenced.
std::string Shown(std::optional<int64_t> bps) {
  return bps ? MbpsText(*bps, 2) : "none";
}

// The useful bit rates of an 8 MHz channel as the broadcasting standard tabulates them, in
// Mb/s: rows by constellation and code rate, columns by guard interval 1/4, 1/8, 1/16, 1/32.
struct Row {
  int constellation;
  int codeRate;
  const char* byGuard[4];  // 1/4, 1/8, 1/16, 1/32
};
const Row k8MHzTable[] = {
    {0, 0, {"4.98", "5.53", "5.85", "6.03"}},     {0, 1, {"6.64", "7.37", "7.81", "8.04"}},
    {0, 2, {"7.46", "8.29", "8.78", "9.05"}},     {0, 3, {"8.29", "9.22", "9.76", "10.05"}},
    {0, 4, {"8.71", "9.68", "10.25", "10.56"}},   {1, 0, {"9.95", "11.06", "11.71", "12.06"}},
    {1, 1, {"13.27", "14.75", "15.61", "16.09"}}, {1, 2, {"14.93", "16.59", "17.56", "18.10"}},
    {1, 3, {"16.59", "18.43", "19.52", "20.11"}}, {1, 4, {"17.42", "19.35", "20.49", "21.11"}},
    {2, 0, {"14.93", "16.59", "17.56", "18.10"}}, {2, 1, {"19.91", "22.12", "23.42", "24.13"}},
    {2, 2, {"22.39", "24.88", "26.35", "27.14"}}, {2, 3, {"24.88", "27.65", "29.27", "30.16"}},
    {2, 4, {"26.13", "29.03", "30.74", "31.67"}},
};
// The record's guard interval index: 0 1/32, 1 1/16, 2 1/8, 3 1/4.
constexpr int kGuardIndexOfColumn[] = {3, 2, 1, 0};
// These are bandwidth indexes as the record stores them, not MHz. Index 0 is still valid and gives
// 6000 kHz.
constexpr int k8MHz = 2;
constexpr int k7MHz = 1;
constexpr int k6MHz = 0;

// Covers all 60 cells. Column 0 (guard 1/4) maps to guard index 3, so QPSK 1/2 there is
// DvbTCapacityBps(2, 0, 0, 3), shown as 4.98 Mb/s.
TEST(ChannelCapacityTest, EveryCellOfThe8MHzTable) {
  for (const Row& row : k8MHzTable) {
    for (int column = 0; column < 4; ++column) {
      SCOPED_TRACE(testing::Message() << "constellation " << row.constellation << " code rate "
                                      << row.codeRate << " column " << column);
      EXPECT_EQ(Shown(DvbTCapacityBps(k8MHz, row.constellation, row.codeRate,
                                      kGuardIndexOfColumn[column])),
                std::string(row.byGuard[column]) + " Mb/s");
    }
  }
}

// Each value is the 8 MHz cell scaled by 7/8 or 6/8. For example, the 24.13 Mb/s of constellation
// 2, code rate 1, guard 0 becomes 21.11 and 18.10.
TEST(ChannelCapacityTest, SevenAndSixMHzCarrySevenAndSixEighths) {
  struct Cell {
    int bandwidth, constellation, codeRate, guard;
    const char* shown;
  };
  const Cell cells[] = {
      {k7MHz, 0, 0, 3, "4.35 Mb/s"},  {k7MHz, 2, 1, 0, "21.11 Mb/s"},
      {k7MHz, 2, 4, 0, "27.71 Mb/s"}, {k7MHz, 1, 2, 2, "14.51 Mb/s"},
      {k6MHz, 0, 0, 3, "3.73 Mb/s"},  {k6MHz, 2, 1, 0, "18.10 Mb/s"},
      {k6MHz, 2, 4, 0, "23.75 Mb/s"}, {k6MHz, 1, 0, 3, "7.46 Mb/s"},
  };
  for (const Cell& c : cells) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(Shown(DvbTCapacityBps(c.bandwidth, c.constellation, c.codeRate, c.guard)), c.shown);
  }
}

// Every row fits kilobaud × (QAM index + 4) bits × 188/204. For example, 6900 × 6 × 188/204 gives
// 38.15 Mb/s, and index 4 (8 bits) gives 50.87.
TEST(ChannelCapacityTest, CableIsSymbolRateTimesBitsTimesTheOuterCode) {
  struct Case {
    int32_t kiloBaud, qam;
    const char* shown;
  };
  const Case cases[] = {
      {6875, 2, "38.01 Mb/s"}, {6900, 2, "38.15 Mb/s"}, {6900, 4, "50.87 Mb/s"},
      {6952, 4, "51.25 Mb/s"}, {6900, 0, "25.44 Mb/s"}, {5000, 3, "32.25 Mb/s"},
      {6900, 1, "31.79 Mb/s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(Shown(DvbCCapacityBps(c.kiloBaud, c.qam)), c.shown);
  }
}

// One record holds both terrestrial and cable settings, and only Mode picks which capacity is
// returned.
TEST(ChannelCapacityTest, TheRecordsModeChoosesTheChannelAndIpHasNone) {
  DeviceConfig config;
  config.Bandwidth = k8MHz;
  config.Constellation = 2;
  config.CodeRate = 1;
  config.GuardInterval = 0;
  config.CableQam = 4;
  config.SymbolRate = 6900;
  config.Mode = kOutputDvbT;
  EXPECT_EQ(Shown(ChannelCapacityBps(config)), "24.13 Mb/s");
  config.TransmissionMode = 0;  // 2K carries what 8K carries
  EXPECT_EQ(Shown(ChannelCapacityBps(config)), "24.13 Mb/s");
  config.Mode = kOutputDvbC;
  EXPECT_EQ(Shown(ChannelCapacityBps(config)), "50.87 Mb/s");
  config.Mode = kOutputIp;
  EXPECT_EQ(ChannelCapacityBps(config), std::nullopt);
}

// Each argument out of range on its own yields nullopt.
TEST(ChannelCapacityTest, AnIndexOfNoItemGivesNoCapacity) {
  EXPECT_EQ(DvbTCapacityBps(3, 2, 1, 0), std::nullopt);
  EXPECT_EQ(DvbTCapacityBps(2, -1, 1, 0), std::nullopt);
  EXPECT_EQ(DvbTCapacityBps(2, 2, 5, 0), std::nullopt);
  EXPECT_EQ(DvbTCapacityBps(2, 2, 1, 4), std::nullopt);
  EXPECT_EQ(DvbCCapacityBps(6900, 5), std::nullopt);
  EXPECT_EQ(DvbCCapacityBps(-1, 2), std::nullopt);
  EXPECT_EQ(BandwidthKHz(-1), std::nullopt);
  EXPECT_EQ(BandwidthKHz(0), 6000);
}

}  // namespace
