// velmora-cli clock set with a typed clock: what the calendar and the clock layout hold is
// sent, anything else is refused before the box is asked.
#include <gtest/gtest.h>

#include <cstdio>

#include "CliPrograms.h"
#include "support/TempFolder.h"
#include "support/Transcript.h"

namespace {

// Each test starts a model 134 box that records its requests in a fresh transcript, so a test can
// tell whether anything reached the box.
class CliClockTest : public testing::Test {
 protected:
  void SetUp() override {
    box = std::make_unique<BackgroundProcess>(
        Sim({"--model", "134", "--transcript", Transcript().string()}));
    // A box with no first line gave no port. Stopping here keeps later calls from running with an
    // empty --port.
    ASSERT_FALSE(box->FirstLine().empty());
  }
  std::filesystem::path Transcript() const { return folder.Path() / "transcript.txt"; }
  // The time text is passed as one argument, so text with spaces, or an empty string, reaches the
  // CLI unchanged.
  CommandResult ClockSet(const std::string& when) const {
    return Cli({"--port", box->FirstLine(), "clock", "set", when});
  }

  TempFolder folder;
  std::unique_ptr<BackgroundProcess> box;
};

TEST_F(CliClockTest, RealMomentsAreSentInTheClockLayout) {
  const struct {
    const char* when;
    const char* request;
  } kCases[] = {
      {"2024-02-29 07:05:30", "D0 00 E8 07 02 1D 07 05 1E"},  // a leap year
      {"2000-02-29 00:00:00", "D0 00 D0 07 02 1D 00 00 00"},  // a fourth century year
      {"2023-04-30 23:59:59", "D0 00 E7 07 04 1E 17 3B 3B"},
      {"2023-01-31 12:00:00", "D0 00 E7 07 01 1F 0C 00 00"},
      {"0000-01-01 00:00:00", "D0 00 00 00 01 01 00 00 00"},   // the layout's first year
      {"65535-12-31 23:59:59", "D0 00 FF FF 0C 1F 17 3B 3B"},  // and its last
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.when);
    const CommandResult r = ClockSet(c.when);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The transcript keeps every request of the test, so only the last one is compared with the
    // case's expected line.
    const std::vector<std::string> requests = ReadTranscript(Transcript());
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back(), c.request);
  }
}

// The last day of every month is sent and the day after it refused, in a leap year and in a
// common one.
TEST_F(CliClockTest, TheLastDayOfEveryMonthIsTheLastTaken) {
  // Month lengths of a common year, January first.
  constexpr int kLastDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (const int year : {2023, 2024}) {
    for (int month = 1; month <= 12; ++month) {
      // Only February of 2024 gains a day. For example, February 2024 gives 28 + 1 = 29: the 29th
      // is sent and the 30th is refused.
      const int last = kLastDays[month - 1] + (month == 2 && year == 2024 ? 1 : 0);
      char day[32];
      // 32 bytes hold the longest text built here, such as "2024-12-32 12:00:00" plus its
      // terminator.
      std::snprintf(day, sizeof day, "%d-%02d-%02d 12:00:00", year, month, last);
      char after[32];
      std::snprintf(after, sizeof after, "%d-%02d-%02d 12:00:00", year, month, last + 1);
      SCOPED_TRACE(day);
      EXPECT_EQ(ClockSet(day).exitCode, 0);
      const CommandResult refused = ClockSet(after);
      EXPECT_EQ(refused.exitCode, 2);
      // The refusal names the impossible day, for example "there is no day 32" after January's 31.
      EXPECT_NE(refused.err.find("there is no day " + std::to_string(last + 1)), std::string::npos)
          << refused.err;
    }
  }
}

// 1900 and 2200 are century years not divisible by 400, so their February has 28 days, while 2000
// is accepted in the first test. Each reason gives the permitted range.
TEST_F(CliClockTest, ImpossibleMomentsAreRefusedWithTheReasonAndNothingIsSent) {
  const struct {
    const char* when;
    const char* reason;
  } kCases[] = {
      {"2024-02-30 07:05:30", "there is no day 30 in 2024-02 (1 to 29)"},
      {"2023-02-29 12:00:00", "there is no day 29 in 2023-02 (1 to 28)"},
      {"1900-02-29 12:00:00", "there is no day 29 in 1900-02 (1 to 28)"},
      {"2200-02-29 12:00:00", "there is no day 29 in 2200-02 (1 to 28)"},
      {"2024-04-31 12:00:00", "there is no day 31 in 2024-04 (1 to 30)"},
      {"2024-06-31 12:00:00", "there is no day 31 in 2024-06 (1 to 30)"},
      {"2024-09-31 12:00:00", "there is no day 31 in 2024-09 (1 to 30)"},
      {"2024-11-31 12:00:00", "there is no day 31 in 2024-11 (1 to 30)"},
      {"2024-01-32 12:00:00", "there is no day 32 in 2024-01 (1 to 31)"},
      {"2024-01-00 12:00:00", "there is no day 0 in 2024-01 (1 to 31)"},
      {"2024-00-09 12:00:00", "there is no month 0 (1 to 12)"},
      {"2024-13-09 12:00:00", "there is no month 13 (1 to 12)"},
      {"2024-03-09 24:00:00", "there is no hour 24 (0 to 23)"},
      {"2024-03-09 07:60:00", "there is no minute 60 (0 to 59)"},
      {"2024-03-09 07:05:60", "there is no second 60 (0 to 59)"},
      {"65536-01-01 00:00:00", "the box's clock holds the years 0 to 65535"},
      {"2024-03-09", "is not a date and time like 2024-03-09 07:05:30"},
      {"2024/03/09 07:05:30", "is not a date and time like"},
      {"2024-03-09 07:05", "is not a date and time like"},
      {"2024-03-09 -7:05:30", "is not a date and time like"},
      {"2024-03-09 07:05:30x", "is not a date and time like"},
      {"2024-03-09 07:05:30:00", "is not a date and time like"},
      {"", "is not a date and time like"},  // not the PC's time, which only no text asks for
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.when);
    const CommandResult r = ClockSet(c.when);
    EXPECT_EQ(r.exitCode, 2);
    // The message quotes the text as typed, so the empty case looks for a pair of quotes with
    // nothing between them.
    EXPECT_NE(r.err.find(std::string("velmora-cli: \"") + c.when + "\""), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    // An empty transcript means not even the identify request was sent. The text is judged before
    // any request.
    EXPECT_TRUE(ReadTranscript(Transcript()).empty()) << "refused before the box is asked";
  }
}

}  // namespace
