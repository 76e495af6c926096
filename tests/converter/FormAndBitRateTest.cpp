/*
 * Checks the form rules applied before a conversion. IsFormComplete needs a non-empty source and a
 * destination ending in .ts in any case. CompleteDestination adds .ts to a chosen name that lacks
 * it, and ChooseBitRate maps a list selection or typed text to 2500 or 4000.
 */
#include <gtest/gtest.h>

#include "converter/BitRate.h"
#include "converter/FormCheck.h"

namespace {

TEST(FormCheckTest, ConvertNeedsSourceAndTsDestination) {
  struct Case {
    const char* source;
    const char* destination;
    bool complete;
  };
  // Only the text is checked: a source that does not exist still passes, while a trailing space or
  // x_ts fails.
  const Case kCases[] = {
      {"", "/out/x.ts", false},      {"/in/a.avi", "/out/x.mp4", false},
      {"/in/a.avi", "x.TS", true},   {"/in/a.avi", "x.Ts", true},
      {"/in/a.avi", ".ts", true},    {"/in/a.avi", "ts", false},
      {"/in/a.avi", "", false},      {"/no/such/file", "o.ts", true},
      {"/in/a.avi", "x.ts ", false}, {"/in/a.avi", "x_ts", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.source) + " -> " + c.destination);
    EXPECT_EQ(IsFormComplete(c.source, c.destination), c.complete);
  }
}

TEST(FormCheckTest, ChosenDestinationGetsTsUnlessItEndsSo) {
  const std::pair<const char*, const char*> kCases[] = {
      {"/out/clip", "/out/clip.ts"},
      {"/out/clip.TS", "/out/clip.TS"},
      {"/out/clip.ts", "/out/clip.ts"},
      {"/out/clip.mp4", "/out/clip.mp4.ts"},
  };
  for (const auto& [chosen, completed] : kCases) {
    EXPECT_EQ(CompleteDestination(chosen), completed);
  }
}

TEST(BitRateTest, SelectionThenTypedTextChooseTheRate) {
  struct Case {
    int selection;
    const char* text;
    std::optional<int> rate;
  };
  // Selection 0 or 1 picks the rate, and any other selection falls back to the text. The text
  // matches after trimming blanks and ignoring case, so selection 7 with "2500 Kb/s" still gives
  // 2500.
  const Case kCases[] = {
      {0, "2500 Kb/s", 2500},     {1, "4000 Kb/s", 4000},  {-1, "4000 Kb/s", 4000},
      {-1, " 4000 kb/s ", 4000},  {-1, "2500 KB/S", 2500}, {-1, "3000 Kb/s", std::nullopt},
      {-1, "4000", std::nullopt}, {-1, "", std::nullopt},  {2, "", std::nullopt},
      {7, "2500 Kb/s", 2500},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.selection) + " '" + c.text + "'");
    EXPECT_EQ(ChooseBitRate(c.selection, c.text), c.rate);
  }
}

TEST(BitRateTest, RefusalNamesTheTextAndTheChoices) {
  EXPECT_EQ(UnknownBitRateMessage("3000"),
            "Unknown bit rate \"3000\": choose 2500 Kb/s or 4000 Kb/s.");
}

}  // namespace
