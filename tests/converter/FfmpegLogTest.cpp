/*
 * Checks the functions that read ffmpeg's log text. ParseSeconds turns a clock text into whole
 * seconds, and LastMessageOf picks the line that explains a failed job. FindDurationText and
 * FindTimeText pull clock texts out of a line, and IsClockText tells a well-formed clock from
 * other text. LogLines cuts text that arrives in pieces into whole lines. Clock texts are taken by
 * UTF-8 character, not by byte, so a cut never splits a character.
 */
#include <gtest/gtest.h>

#include "converter/FfmpegLog.h"
#include "converter/LogLines.h"

namespace {

TEST(FfmpegLogTest, ParseSecondsReadsHoursMinutesSeconds) {
  // Hours, minutes and seconds are read at fixed positions, and each piece yields its leading
  // digits. So 02:3x:07.00 gives 7200 + 180 + 7 = 7387. The hundredths are dropped, and a piece
  // with no leading digit counts 0. A leading blank or minus, as in " 1" or "-0", is accepted, and
  // 00:02 still gives 2 minutes, 120.
  const std::pair<const char*, int> kCases[] = {
      {"00:01:23.45", 83},
      {"01:00:00.00", 3600},
      {"10:20:30.99", 37230},
      {"N/A", 0},
      {"", 0},
      {"00:0", 0},
      {"00:02", 120},
      {" 1:02:03.00", 3723},
      {"-0:00:01.00", 1},
      {"02:3x:07.00", 7387},
      {"aa:bb:cc", 0},
  };
  for (const auto& [text, seconds] : kCases) {
    EXPECT_EQ(ParseSeconds(text), seconds) << text;
  }
}

// ffmpeg's last message is what a terminal shows of a failed job: its progress updates say
// nothing of why it ended, and blank lines nothing at all.
TEST(FfmpegLogTest, LastMessageSkipsProgressUpdatesAndBlankLines) {
  struct Case {
    const char* text;
    std::optional<std::string> message;
  };
  // Text is split at line feeds and carriage returns, and the last piece that is neither blank nor
  // a progress update is returned. A log holding only updates or blanks gives an empty optional.
  const Case kCases[] = {
      {"nothing.mp4: No such file or directory\n", "nothing.mp4: No such file or directory"},
      {"first\nsecond\n", "second"},
      {"Conversion failed!", "Conversion failed!"},
      {"frame=    1 fps=0.0 q=0.0 size=       0kB time=00:00:00.19 bitrate=   0.0kbits/s\r", {}},
      {"size=       0kB time=00:00:00.00 bitrate=N/A speed=   0x    \r", {}},
      {"Error while decoding\r\nframe=   10 time=00:00:01.00\r   \n", "Error while decoding"},
      {"frame=  10 time=00:00:01.00\rInvalid data found when processing input\n",
       "Invalid data found when processing input"},
      {"\n  \r\n", {}},
      {"", {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LastMessageOf(c.text), c.message);
  }
}

// Updates that arrive together on one line: the last one tells where the job stands.
TEST(FfmpegLogTest, DurationFollowsTheFirstMarkerAndTimeTheLast) {
  struct Case {
    const char* line;
    std::optional<std::string> duration;
    std::optional<std::string> time;
  };
  // Duration comes from the first Duration: marker, skipping the one character after it, and time
  // from the last time= marker. Each is the next eleven characters, fewer if the line ends first,
  // and neither is checked, so N/A yields "N/A, bitrat".
  const Case kCases[] = {
      {"  Duration: 00:00:01.00, start: 0.000000, bitrate: 120 kb/s", "00:00:01.00", std::nullopt},
      {"frame=    1 fps=0.0 q=0.0 size=       0kB time=00:00:00.19 bitrate=   0.0kbits/s "
       "speed=12.7x    \rframe=   10 fps=0.0 q=-1.0 Lsize=     363kB time=00:00:01.03 "
       "bitrate=2878.6kbits/s speed=10.4x    ",
       std::nullopt, "00:00:01.03"},
      {"Duration: 00:01:23.45 time=00:00:10.00", "00:01:23.45", "00:00:10.00"},
      {"Duration: 00:00:08.01 time=00:00:07.90\rtime=00:00:08.00", "00:00:08.01", "00:00:08.00"},
      {"  Duration: N/A, bitrate: N/A", "N/A, bitrat", std::nullopt},
      {"  Duration: 00:0", "00:0", std::nullopt},
      {"  Duration:", "", std::nullopt},
      {"time=", std::nullopt, ""},
      {"    creation_time   : 2020-01-01T00:00:00", std::nullopt, std::nullopt},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(FindDurationText(c.line), c.duration);
    EXPECT_EQ(FindTimeText(c.line), c.time);
  }
}

TEST(FfmpegLogTest, ClockTextIsDigitsInTheFormHhMmSsCc) {
  struct Case {
    const char* text;
    bool clock;
  };
  // Only eleven characters of the form two digits, colon, two digits, colon, two digits, point,
  // two digits pass; a comma, a dash, a letter or a missing or extra digit fails.
  const Case kCases[] = {
      {"00:01:23.45", true},  {"99:59:59.99", true},   {"N/A, bitrat", false},
      {"00:01:23.4", false},  {"00:01:23.456", false}, {"00:01:23,45", false},
      {"00-01:23.45", false}, {"0a:01:23.45", false},  {"", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsClockText(c.text), c.clock);
  }
}

// Metadata and file names reach the log in UTF-8; a clock text taken from them is cut between
// characters, never inside one, so it stays text a window can show.
TEST(FfmpegLogTest, ClockTextsAreCountedInCharacters) {
  struct Case {
    const char* line;
    std::optional<std::string> duration;
    std::optional<std::string> time;
  };
  // The expected texts are the same eleven-character cut, counted in characters, so a multibyte
  // character at the cut is kept whole or left out whole.
  const Case kCases[] = {
      // "\xC3\xA9" is one character: the eleventh, whose second byte is the twelfth byte.
      {"time=00:00:01.0\xC3\xA9x", std::nullopt, "00:00:01.0\xC3\xA9"},
      {"    title           : Duration: "
       "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE5\x8B\x95\xE7\x94\xBB"
       "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB\xE5\x90\x8D\xE3\x81\xA7",
       "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE5\x8B\x95\xE7\x94\xBB"
       "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB\xE5\x90\x8D",
       std::nullopt},
      // The blank after "Duration:" is one character, whatever its bytes.
      {"Duration:\xC2\xA0"
       "00:00:05.00, start",
       "00:00:05.00", std::nullopt},
      {"time=\xF0\x9F\x8E\xAC"
       "00:00:01.00",
       std::nullopt,
       "\xF0\x9F\x8E\xAC"
       "00:00:01.0"},
      {"time=caf\xC3\xA9", std::nullopt, "caf\xC3\xA9"},
      // Not UTF-8: bytes that begin no sequence count one each, a run of continuation bytes
      // stays with the byte before it.
      {"time=\xFF\xFE"
       "00:00:01.00",
       std::nullopt,
       "\xFF\xFE"
       "00:00:01."},
      {"time=0\x80\x80\x80\x80\x80"
       "123456789AB",
       std::nullopt,
       "0\x80\x80\x80\x80\x80"
       "123456789A"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(FindDurationText(c.line), c.duration);
    EXPECT_EQ(FindTimeText(c.line), c.time);
  }
}

TEST(FfmpegLogTest, ParseSecondsTakesItsPiecesByCharacter) {
  // A multibyte character takes one position, so the other pieces still sit at their usual
  // positions. In the first case the hours piece holds that character and reads 0, giving 120 + 3
  // = 123. In the last case the seconds piece begins with a non-digit and counts 0, leaving 60.
  const std::pair<const char*, int> kCases[] = {
      {"\xC3\xA9"
       "1:02:03.00",
       123},
      {"00:\xE6\x97\xA5"
       "2:03.00",
       3},
      {"00:01:\xF0\x9F\x8E\xAC", 60},
  };
  for (const auto& [text, seconds] : kCases) {
    EXPECT_EQ(ParseSeconds(text), seconds) << text;
  }
}

TEST(LogLinesTest, LinesEndAtLineFeedsAndAtATrailingCarriageReturn) {
  struct Case {
    const char* why;
    std::vector<std::string> pieces;
    std::vector<std::string> lines;
    std::string held;
  };
  // A line ends at each line feed. After the last one, text up to the last carriage return is
  // given as one line, which keeps a run of progress updates together, and anything after it is
  // held for the next piece.
  const Case kCases[] = {
      {"whole lines", {"a\nb\n"}, {"a\n", "b\n"}, ""},
      {"empty line", {"\n"}, {"\n"}, ""},
      {"progress updates end in carriage returns", {"f=1\rf=2\r"}, {"f=1\rf=2\r"}, ""},
      {"a line written in pieces",
       {"  Duration: ", "00:00:05.00", ", start\n"},
       {"  Duration: 00:00:05.00, start\n"},
       ""},
      {"unfinished text is held", {"a\nb\rc"}, {"a\n", "b\r"}, "c"},
      {"held text joins the next piece", {"ti", "me=00:00:01.00\r"}, {"time=00:00:01.00\r"}, ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    LogLines lines;
    std::vector<std::string> all;
    for (const std::string& piece : c.pieces) {
      // Add returns only the lines completed so far, so they are gathered across pieces.
      for (std::string& line : lines.Add(piece)) {
        all.push_back(std::move(line));
      }
    }
    EXPECT_EQ(all, c.lines);
    EXPECT_EQ(lines.TakeHeld(), c.held);
    // TakeHeld empties what it returns, so a second call finds nothing.
    EXPECT_EQ(lines.TakeHeld(), "");
  }
}

TEST(LogLinesTest, LineFeedIsNotPartOfTheLineText) {
  // Only a trailing line feed is removed; a carriage return stays part of the line.
  EXPECT_EQ(WithoutLineFeed("abc\n"), "abc");
  EXPECT_EQ(WithoutLineFeed("abc\r"), "abc\r");
  EXPECT_EQ(WithoutLineFeed("\n"), "");
}

}  // namespace
