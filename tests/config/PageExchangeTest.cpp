/*
 * Checks the exchange between a configuration and the page controls. PutExchangeList writes a
 * configuration's fields into the board, and TakeConfig reads the board back into a configuration
 * while checking integer text, ranges and text lengths. TakeConfig walks the edits in a fixed
 * order and stops at the first failing check. There it raises one notice box with the warning in
 * the page's language and returns false. Fields already taken keep their new value and later ones
 * keep their old value. ParseIntegerText is tested on its own for the text it accepts.
 */
#include "page/PageExchange.h"

#include <gtest/gtest.h>

#include "ControlBoard.h"
#include "record/FactoryConfig.h"
#include "support/RecordingStatusStrip.h"

namespace {

// The shown and board members are initialised from their declarations before the constructor body
// runs PutExchangeList. Every test therefore starts with a board filled from model 121's factory
// configuration, which also serves as the expected result.
class PageExchangeTest : public testing::Test {
 protected:
  PageExchangeTest() { PutExchangeList(shown, board); }

  DeviceConfig shown = FactoryConfig(121);
  ControlBoard board;
  RecordingNotices notices;
};

TEST_F(PageExchangeTest, PutThenTakeGivesTheSameConfiguration) {
  // Only Mode is copied in before taking. Every other compared field must come from the board, so
  // equal values prove the board held them.
  DeviceConfig taken;
  taken.Mode = shown.Mode;
  ASSERT_TRUE(TakeConfig(board, taken, notices));
  for (const auto& [what, value, expected] :
       {std::tuple{"frequency", taken.FrequencyKHz, shown.FrequencyKHz},
        {"ttl", taken.Ttl, shown.Ttl},
        {"symbol rate", taken.SymbolRate, shown.SymbolRate},
        {"program A lcn", taken.Programs[0].Lcn, shown.Programs[0].Lcn},
        {"hd lcn", taken.HdLcn, shown.HdLcn},
        {"constellation", taken.Constellation, shown.Constellation},
        {"cable qam", taken.CableQam, shown.CableQam},
        {"level", taken.LevelAttenuationDb, shown.LevelAttenuationDb},
        {"hardware type", taken.HardwareType, shown.HardwareType}}) {
    SCOPED_TRACE(what);
    EXPECT_EQ(value, expected);
  }
  EXPECT_EQ(taken.IpDestAddress, shown.IpDestAddress);
  EXPECT_EQ(taken.Programs[0].EitText, shown.Programs[0].EitText);
  EXPECT_TRUE(notices.boxes.empty());
}

// Each failing check shows its own text, and the first failure ends the exchange: what comes
// after it in the exchange order keeps its earlier value.
TEST_F(PageExchangeTest, FirstFailureWarnsAndLeavesTheRestUntaken) {
  struct Case {
    const char* why;
    int id;
    const char* typed;
    const char* warning;
  };
  // 33 characters, one over the network name's limit of 32.
  const std::string longName(33, 'n');
  const Case cases[] = {
      {"letters in the TTL", 1119, "6x", "Enter an integer."},
      {"empty frequency", 1007, "", "Enter an integer."},
      {"frequency too high", 1007, "1000000", "Enter an integer between 47000 and 862000."},
      {"version too high", 1066, "32", "Enter an integer between 0 and 31."},
      {"PMT PID too low", 1024, "31", "Enter an integer between 32 and 8190."},
      {"network name too long", 1036, longName.c_str(), "Enter no more than 32 characters."},
      {"reference too long", 1060, "fourteen chars", "Enter no more than 13 characters."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Each case works on a copy of the board, so one bad entry does not carry into the next. 1118
    // is checked on the copy, and taken.PlayRecUsb must still match shown, which shows the
    // exchange stopped before reading the later edits.
    ControlBoard typed = board;
    typed.SetText(c.id, c.typed);
    typed.SetText(1105, "new EIT text");  // last edit of the list
    typed.SetChecked(1118, true);
    DeviceConfig taken = shown;
    notices.boxes.clear();
    EXPECT_FALSE(TakeConfig(typed, taken, notices));
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(notices.boxes[0].text, c.warning);
    EXPECT_EQ(taken.PlayRecUsb, shown.PlayRecUsb);
  }
}

// Each checked edit at its two limits is taken without a warning; one step beyond either is
// refused with the limits in the text. Texts at their length limit are taken, one character
// more is refused.
TEST_F(PageExchangeTest, EveryCheckedEditIsTakenAtItsLimitsAndRefusedOneStepBeyond) {
  struct Limits {
    const char* field;
    int id;
    int low;
    int high;
  };
  const Limits kRanges[] = {
      {"FrequencyKHz", 1007, 47000, 862000},
      {"TsId", 1008, 0, 65535},
      {"Version", 1066, 0, 31},
      {"OriginalNetworkId", 1061, 0, 65535},
      {"NetworkId", 1035, 0, 65535},
      {"A ServiceId", 1018, 0, 65535},
      {"A Lcn", 1026, 0, 65535},
      {"A PmtPid", 1024, 32, 8190},
      {"A VideoPid", 1020, 0, 8190},
      {"A VideoKbps", 1022, 500, 15000},
      {"A AudioPid", 1021, 32, 8190},
  };
  // Types one text into a copy of the filled board and takes it into a copy of shown. Returns
  // whether TakeConfig succeeded, paired with the first notice text, or with an empty string when
  // no notice was raised.
  const auto take = [&](int id, const std::string& text) {
    ControlBoard typed = board;
    typed.SetText(id, text);
    DeviceConfig taken = shown;
    notices.boxes.clear();
    const bool ok = TakeConfig(typed, taken, notices);
    return std::pair{ok, notices.boxes.empty() ? std::string() : notices.boxes[0].text};
  };
  // Worked case: Version accepts "0" and "31", while "-1" and "32" both give "Enter an integer
  // between 0 and 31.".
  for (const Limits& r : kRanges) {
    SCOPED_TRACE(r.field);
    const std::string warning = "Enter an integer between " + std::to_string(r.low) + " and " +
                                std::to_string(r.high) + ".";
    for (const int inside : {r.low, r.high}) {
      EXPECT_EQ(take(r.id, std::to_string(inside)), std::pair(true, std::string()));
    }
    for (const int outside : {r.low - 1, r.high + 1}) {
      EXPECT_EQ(take(r.id, std::to_string(outside)), std::pair(false, warning));
    }
  }
  const Limits kLengths[] = {
      {"NetworkName", 1036, 0, 32}, {"A Name", 1019, 0, 32},     {"Reference", 1060, 0, 13},
      {"A EitName", 1102, 0, 40},   {"A EitText", 1105, 0, 100},
  };
  // Lengths count characters: Reference takes 13 'e's and refuses 14 with "Enter no more than 13
  // characters.". The low member is not used here.
  for (const Limits& l : kLengths) {
    SCOPED_TRACE(l.field);
    const std::string warning = "Enter no more than " + std::to_string(l.high) + " characters.";
    EXPECT_EQ(take(l.id, std::string(static_cast<size_t>(l.high), 'e')),
              std::pair(true, std::string()));
    EXPECT_EQ(take(l.id, std::string(static_cast<size_t>(l.high) + 1, 'e')),
              std::pair(false, warning));
  }
}

TEST_F(PageExchangeTest, TtlLettersStopBeforeTheFrequencyIsTaken) {
  // This test types into the fixture's board itself. Letters in 1119 fail the integer check, so
  // TakeConfig stops partway. IpPort becoming 4000 while FrequencyKHz stays unchanged pins the
  // order of those three edits.
  board.SetText(1119, "ab");
  board.SetText(1027, "4000");    // before the TTL: taken
  board.SetText(1007, "500000");  // after the TTL: not taken
  DeviceConfig taken = shown;
  EXPECT_FALSE(TakeConfig(board, taken, notices));
  EXPECT_EQ(taken.IpPort, 4000);
  EXPECT_EQ(taken.FrequencyKHz, shown.FrequencyKHz);
}

// A value out of range is kept as typed (the write corrects only the frequency and the
// video bit rate); a list without a selection gives -1.
TEST_F(PageExchangeTest, OutOfRangeValueIsStoredAndListWithoutSelectionIsMinusOne) {
  board.SetText(1007, "900000");
  // Selecting index 3 of list 1031 reads back as LcnType -1.
  board.SetSelection(1031, 3);
  DeviceConfig taken = shown;
  EXPECT_FALSE(TakeConfig(board, taken, notices));
  EXPECT_EQ(taken.FrequencyKHz, 900000);
  EXPECT_EQ(taken.LcnType, -1);
}

// The warnings speak the page's language.
TEST_F(PageExchangeTest, WarningsSpeakThePagesLanguage) {
  // Language index 1, passed as the last argument of TakeConfig. The other tests leave it out and
  // get the English texts.
  constexpr int kFrench = 1;
  const struct {
    int id;
    const char* typed;
    const char* warning;
  } kCases[] = {
      {1007, "x", "Entrez un nombre entier."},
      {1007, "900000", "Entrez un nombre entier entre 47000 et 862000."},
      {1036, "a name longer than thirty-two characters", "Entrez au plus 32 caractères."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.warning);
    notices.boxes.clear();
    board.SetText(c.id, c.typed);
    DeviceConfig taken = shown;
    EXPECT_FALSE(TakeConfig(board, taken, notices, kFrench));
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(notices.boxes[0].text, c.warning);
    // These cases share the fixture's board, so each bad text is replaced by the shown value
    // before the next case. Otherwise the third case would still fail first on the frequency left
    // at 900000.
    board.SetText(c.id, c.id == 1007 ? std::to_string(shown.FrequencyKHz) : shown.NetworkName);
  }
}

TEST(ParseIntegerTextTest, SignedDecimalsWithSpacesOnly) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  // Accepted: decimal digits with one optional sign and spaces around them. Refused: empty text,
  // exponents, hex, 2147483648 (one past the int32 maximum), two signs, and spaces between digits.
  // value starts at 0 and must read 0 after every refusal.
  for (const Case& c : {Case{"42", true, 42},
                        {" -7 ", true, -7},
                        {"+15", true, 15},
                        {"", false, 0},
                        {"1e3", false, 0},
                        {"0x10", false, 0},
                        {"2147483648", false, 0},
                        {"+-1", false, 0},
                        {"12 3", false, 0}}) {
    SCOPED_TRACE(c.text);
    int32_t value = 0;
    EXPECT_EQ(ParseIntegerText(c.text, value), c.ok);
    EXPECT_EQ(value, c.value);
  }
}

}  // namespace
