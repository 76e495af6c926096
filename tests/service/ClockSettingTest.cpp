#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "service/ClockSetting.h"

namespace {

constexpr BoxClock kPcTime{2025, 6, 1, 12, 34, 56};

DeviceStatus Polled(BoxClock c) {
  DeviceStatus status;
  status.ClockYear = static_cast<uint16_t>(c.year);
  status.ClockMonth = static_cast<uint8_t>(c.month);
  status.ClockDay = static_cast<uint8_t>(c.day);
  status.ClockHour = static_cast<uint8_t>(c.hour);
  status.ClockMinute = static_cast<uint8_t>(c.minute);
  status.ClockSecond = static_cast<uint8_t>(c.second);
  return status;
}

bool Same(const BoxClock& a, const BoxClock& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute && a.second == b.second;
}

// The dialog needs a real local moment to start from; what the box reported is taken when
// it is one, the PC's time otherwise.
TEST(ClockDialogStartTest, PolledClockWhenItIsARealMomentElseThePcsTime) {
  const struct {
    const char* why;
    BoxClock polled;
    bool taken;
  } kCases[] = {
      {"a polled clock", {2024, 3, 9, 7, 5, 30}, true},
      {"29 February of a leap year", {2024, 2, 29, 23, 59, 59}, true},
      {"nothing polled yet", {0, 0, 0, 0, 0, 0}, false},
      {"month 13", {2024, 13, 1, 0, 0, 0}, false},
      {"30 February", {2024, 2, 30, 0, 0, 0}, false},
      {"29 February of another year", {2023, 2, 29, 0, 0, 0}, false},
      {"day 0", {2024, 3, 0, 0, 0, 0}, false},
      {"hour 24", {2024, 3, 9, 24, 0, 0}, false},
      {"minute 60", {2024, 3, 9, 7, 60, 0}, false},
      {"second 60", {2024, 3, 9, 7, 5, 60}, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    const BoxClock start = ClockDialogStart(Polled(c.polled), [] { return kPcTime; });
    EXPECT_TRUE(Same(start, c.taken ? c.polled : kPcTime));
  }
}

std::string StrftimeNow() {
  const time_t now = time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

// The C library's own formatting of the local time is the reference; a minute that turns
// over between the two readings is read again.
TEST(PcClockTest, PcLocalTimeIsTheLocalTimeNow) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::string before = StrftimeNow();
    const BoxClock now = PcLocalTime();
    if (StrftimeNow() != before) {
      continue;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", now.year, now.month, now.day,
                  now.hour, now.minute);
    EXPECT_EQ(text, before);
    EXPECT_TRUE(IsValidLocalClock(now));
    return;
  }
  FAIL() << "the minute kept turning over";
}

}  // namespace
