/*
 * Tests the Windows rules for the batch script that runs a conversion, from single words up to
 * starting a whole job. QuoteForShell and UnquotableReason decide how a name becomes one quoted
 * cmd word, or why it cannot. ScriptBytesInCodePage and ScriptCodePage decide whether a path can
 * be written as bytes of the console's page. BuildScriptText writes such paths literally and names
 * the rest by environment variables, whose values ScriptEnvironment supplies. ScriptRefusal and
 * ResolveJobPlace decide whether a job may start and where. StartConversion is checked for
 * stopping before it writes any file.
 */
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "RecordingJobHost.h"
#include "converter/ConversionStart.h"
#include "converter/ScriptText.h"
#include "converter/ShellQuote.h"
#include "converter/Win32ScriptCodePage.h"
#include "converter/Win32ShellQuote.h"
#include "converter/WorkFolder.h"

namespace {

// Each name becomes one double-quoted word. Percent signs are doubled so that cmd writes them
// rather than expanding them, so "100%.ts" becomes "\"100%%.ts\"". Operators such as & | < > ^ ( )
// ! pass unchanged inside the quotes. An empty name still gives an empty quoted word.
TEST(Win32ShellQuoteTest, EveryNameIsOneWordBetweenDoubleQuotes) {
  struct Case {
    const char* text;
    const char* quoted;
  };
  const Case cases[] = {
      {"C:\\Videos\\clip.avi", "\"C:\\Videos\\clip.avi\""},
      {"my clip.avi", "\"my clip.avi\""},
      {"a&b|c<d>e^f", "\"a&b|c<d>e^f\""},
      {"(1) final!.avi", "\"(1) final!.avi\""},
      {"100%.ts", "\"100%%.ts\""},
      {"%PATH% and %1", "\"%%PATH%% and %%1\""},
      {"!USERNAME!", "\"!USERNAME!\""},
      // The C runtime would read \" as a quote inside the word.
      {"C:\\folder\\", "\"C:\\folder\\\\\""},
      {"\\\\server\\share\\x.ts", "\"\\\\server\\share\\x.ts\""},
      {"caf\xC3\xA9", "\"caf\xC3\xA9\""},
      {"", "\"\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(QuoteForShell(c.text), c.quoted);
    // An empty reason means the name can be quoted; each of these names must pass.
    EXPECT_EQ(UnquotableReason(c.text), "");
  }
}

// A double quote anywhere, even alone, or any control character (newline, return, tab and also DEL
// 0x7F) gives one of the two reason constants.
TEST(Win32ShellQuoteTest, QuotesAndControlCharactersCannotBeCarried) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"say \"hi\".avi", kHoldsDoubleQuote},       {"\"", kHoldsDoubleQuote},
      {"line\nbreak.avi", kHoldsControlCharacter}, {"return\r.avi", kHoldsControlCharacter},
      {"tab\t.avi", kHoldsControlCharacter},       {"del\x7F.avi", kHoldsControlCharacter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(UnquotableReason(c.text), c.reason);
  }
}

TEST(Win32ShellQuoteTest, EndingBackslashesAreDoubledForTheProgramsReading) {
  // Only the run of backslashes that ends the text is doubled, so a path ending in a file name is
  // unchanged.
  EXPECT_EQ(WithEndingBackslashesDoubled("C:\\In\\clip.avi"), "C:\\In\\clip.avi");
  EXPECT_EQ(WithEndingBackslashesDoubled("C:\\In\\"), "C:\\In\\\\");
  // Two ending backslashes become four: every one in the run is doubled, not just the last.
  EXPECT_EQ(WithEndingBackslashesDoubled("a\\\\"), "a\\\\\\\\");
  // The leading backslashes of a share path are not at the end and stay as they are.
  EXPECT_EQ(WithEndingBackslashesDoubled("\\\\server\\x"), "\\\\server\\x");
  EXPECT_EQ(WithEndingBackslashesDoubled(""), "");
}

// A text gets bytes only if every character has an exact form in the page, and nullopt otherwise.
// Invalid UTF-8 also gives nullopt, and empty text gives empty bytes rather than nullopt.
TEST(Win32ScriptCodePageTest, BytesOnlyWhereThePageReadsTheSameTextBack) {
  struct Case {
    const char* text;
    unsigned page;
    std::optional<std::string> bytes;
  };
  const Case cases[] = {
      {"a b&c^%!().ts", 437, "a b&c^%!().ts"},
      {"caf\xC3\xA9", 1252, "caf\xE9"},
      {"caf\xC3\xA9", 850, "caf\x82"},
      {"caf\xC3\xA9", 437, "caf\x82"},
      // The letters of the western and central European OEM pages, and one each lacks.
      {"\xC3\xBC\xC3\x9F\xC3\xB1\xC3\xA7", 850, "\x81\xE1\xA4\x87"},
      {"\xC5\x81\xC4\x85\xC5\x91", 850, std::nullopt},
      {"\xC5\x81\xC4\x85\xC5\x91", 852, "\x9D\xA5\x8B"},
      {"\xC3\xB1", 852, std::nullopt},
      // No look-alike: Omega is not written as O.
      {"\xCE\xA9mega", 1252, std::nullopt},
      {"\xEF\xAC\x81le", 1252, std::nullopt},  // the fi ligature
      {"\xE6\x97\xA5\xE6\x9C\xAC", 850, std::nullopt},
      {"\xC5\x81\xC3\xB3\x64\xC5\xBA", 1250, "\xA3\xF3\x64\x9F"},
      {"\xD0\x96\xD1\x83\xD0\xBA", 866, "\x86\xE3\xAA"},
      {"\xD0\x96\xD1\x83\xD0\xBA", 850, std::nullopt},
      {"\xE6\x97\xA5\xE6\x9C\xAC", 932, "\x93\xFA\x96\x7B"},
      {"\xE6\x97\xA5\xE6\x9C\xAC", CP_UTF8, "\xE6\x97\xA5\xE6\x9C\xAC"},
      {"bad \xFF utf-8", 1252, std::nullopt},
      {"", 437, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.page));
    // The same UTF-8 input can give different bytes in different pages, or bytes in one page and
    // nullopt in another. CP_UTF8 passes the input through unchanged.
    EXPECT_EQ(ScriptBytesInCodePage(c.text, c.page), c.bytes);
  }
}

TEST(Win32ScriptCodePageTest, TheScriptIsWrittenInTheConsolesPage) {
  // The script's page is the OEM code page, the one a console uses by default, not the ANSI page.
  EXPECT_EQ(ScriptCodePage(), GetOEMCP());
}

// Inputs are, in order, the ffmpeg path, source, bitrate, destination and log.
TEST(Win32ScriptTextTest, TwoLinesOfTheBatchFileWithFfmpegsStatusAsTheEnd) {
  const ScriptInputs inputs{"C:\\Tools\\ffmpeg.exe", "C:\\Videos\\my clip (1) & more!.avi", 4000,
                            "D:\\Out\\100%.ts", "D:\\Out\\norvane-7-0.log"};
  const std::string script = BuildScriptText(inputs);
  // The bitrate 4000 appears in bitrate, vbv-maxrate and "-muxrate 4000K". vbv-bufsize is 166 here
  // and with 2500 below. The percent in the destination is doubled, and ffmpeg's standard error
  // goes to the log through 2>. The second line makes the script's exit status ffmpeg's.
  EXPECT_EQ(script,
            "\"C:\\Tools\\ffmpeg.exe\" -i \"C:\\Videos\\my clip (1) & more!.avi\" -x264opts "
            "bitrate=4000:vbv-maxrate=4000:vbv-bufsize=166 -vcodec libx264 -acodec mp2 -f mpegts "
            "-muxrate 4000K -y \"D:\\Out\\100%%.ts\" 2> \"D:\\Out\\norvane-7-0.log\"\n"
            "exit %ERRORLEVEL%\n");
  // Lines end in a bare newline only.
  EXPECT_EQ(script.find('\r'), std::string::npos);
  // Every path is in the script itself.
  EXPECT_EQ(ScriptEnvironment(inputs), EnvironmentVariables());
}

// The OEM pages of the CJK systems and UTF-8 hold the name these cases need outside the page.
bool PageHoldsCjk() {
  // On these pages the CJK name fits the page, so it would be written literally and no variable
  // would appear.
  const unsigned page = ScriptCodePage();
  return page == CP_UTF8 || page == 932 || page == 936 || page == 949 || page == 950;
}

TEST(Win32ScriptTextTest, PathsOutsideThePageAreNamedByVariablesOfTheEnvironment) {
  if (PageHoldsCjk()) {
    GTEST_SKIP() << "code page " << ScriptCodePage() << " holds every name of this case";
  }
  // Only ffmpeg, source and log fall outside the page here. The plain destination stays literal in
  // the script.
  const std::string cjk = "\xE6\x97\xA5\xE6\x9C\xAC";
  const ScriptInputs inputs{"C:\\" + cjk + "\\ffmpeg.exe", "C:\\In\\" + cjk + " 100%.avi", 2500,
                            "D:\\Out\\plain.ts", "D:\\" + cjk + "\\norvane-7-0.log"};
  // Each path outside the page is replaced whole by a quoted variable reference.
  EXPECT_EQ(BuildScriptText(inputs),
            "\"%NORVANE_FFMPEG%\" -i \"%NORVANE_SOURCE%\" -x264opts "
            "bitrate=2500:vbv-maxrate=2500:vbv-bufsize=166 -vcodec libx264 -acodec mp2 -f mpegts "
            "-muxrate 2500K -y \"D:\\Out\\plain.ts\" 2> \"%NORVANE_LOG%\"\n"
            "exit %ERRORLEVEL%\n");
  // The values are the paths themselves: cmd does not expand what it put in.
  EXPECT_EQ(ScriptEnvironment(inputs),
            (EnvironmentVariables{{"NORVANE_FFMPEG", "C:\\" + cjk + "\\ffmpeg.exe"},
                                  {"NORVANE_SOURCE", "C:\\In\\" + cjk + " 100%.avi"},
                                  {"NORVANE_LOG", "D:\\" + cjk + "\\norvane-7-0.log"}}));

  // A backslash that ends a value would escape the closing quote in ffmpeg's reading.
  ScriptInputs folder = inputs;
  // A source that ends in a backslash, outside the page, so its value goes into the environment.
  folder.source = "C:\\In\\" + cjk + "\\";
  // Index 1 is the source because ffmpeg is listed first. Its ending backslash is doubled in the
  // value, as WithEndingBackslashesDoubled does.
  EXPECT_EQ(ScriptEnvironment(folder)[1],
            (std::pair<std::string, std::string>{"NORVANE_SOURCE", "C:\\In\\" + cjk + "\\\\"}));
}

TEST(Win32ScriptTextTest, PathsAreMadeAbsoluteForTheScriptsOwnFolder) {
  const std::string here = std::filesystem::current_path().string();
  // The source and destination are relative, so they are joined to the current folder before they
  // are written.
  const std::string script =
      BuildScriptText({"C:\\Tools\\ffmpeg.exe", "clip.avi", 2500, "out\\clip.ts", "D:\\l.log"});
  EXPECT_NE(script.find(" -i \"" + JoinPath(here, "clip.avi") + "\" "), std::string::npos)
      << script;
  EXPECT_NE(script.find(" -y \"" + JoinPath(here, "out\\clip.ts") + "\" "), std::string::npos)
      << script;
  // On pages that hold the CJK name the variable check would find no variable, so it runs only
  // elsewhere.
  if (!PageHoldsCjk()) {
    const std::string cjk = "\xE6\x97\xA5\xE6\x9C\xAC.avi";
    // Only the source needs a variable, and its value is already absolute.
    EXPECT_EQ(ScriptEnvironment({"C:\\Tools\\ffmpeg.exe", cjk, 2500, "D:\\a.ts", "D:\\l.log"}),
              (EnvironmentVariables{{"NORVANE_SOURCE", JoinPath(here, cjk)}}));
  }
}

TEST(Win32ScriptTextTest, RefusalNamesThePathAndWhyTheScriptCannotCarryIt) {
  const ScriptInputs fine{"C:\\Tools\\ffmpeg.exe", "C:\\In\\a & b %x% !y! (z).avi", 2500,
                          "C:\\Out\\c.ts", "C:\\Out\\norvane-1-0.log"};
  // cmd's special characters inside a path are no cause for refusal, only the conditions
  // UnquotableReason reports.
  EXPECT_EQ(ScriptRefusal(fine), "");

  ScriptInputs quoted = fine;
  quoted.destination = "C:\\Out\\say \"hi\".ts";
  // The message names the role and full path, then the reason. A double quote adds why it cannot
  // be passed on.
  EXPECT_EQ(ScriptRefusal(quoted),
            "Conversion refused: the destination C:\\Out\\say \"hi\".ts holds a double quote, "
            "which the command interpreter cannot pass on.");

  ScriptInputs control = fine;
  control.ffmpegPath = "C:\\Tools\\ff\tmpeg.exe";
  // For the ffmpeg path the role reads "the ffmpeg program".
  EXPECT_EQ(ScriptRefusal(control),
            "Conversion refused: the ffmpeg program C:\\Tools\\ff\tmpeg.exe holds a control "
            "character.");

  // Names of every script reach ffmpeg, those outside the code page through the environment.
  ScriptInputs foreign = fine;
  foreign.source = "C:\\In\\\xE6\x97\xA5\xE6\x9C\xAC \xC5\x81\xC3\xB3\x64\xC5\xBA.avi";
  // Characters outside the page are not refused, since such paths travel through the environment.
  EXPECT_EQ(ScriptRefusal(foreign), "");
}

// The work folder is the destination's own folder when it has one. Otherwise it is the source's
// folder, and otherwise the start folder given as the third argument. The destination is then
// placed in that folder.
TEST(Win32WorkFolderTest, JobGoesToTheDestinationsFolderElseBesideTheSource) {
  struct Case {
    const char* source;
    const char* destination;
    const char* workFolder;
    const char* placedDestination;
  };
  const Case cases[] = {
      {"C:\\In\\x.avi", "D:\\Out\\a.ts", "D:\\Out", "D:\\Out\\a.ts"},
      {"C:\\In\\x.avi", "a.ts", "C:\\In", "C:\\In\\a.ts"},
      {"C:\\In\\x.avi", "D:/Out/a.ts", "D:/Out", "D:/Out/a.ts"},
      {"C:\\In\\x.avi", "D:\\a.ts", "D:\\", "D:\\a.ts"},
      {"C:\\x.avi", "a.ts", "C:\\", "C:\\a.ts"},
      {"\\\\server\\share\\x.avi", "a.ts", "\\\\server\\share", "\\\\server\\share\\a.ts"},
      {"x.avi", "a.ts", "E:\\Start", "E:\\Start\\a.ts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.source) + " -> " + c.destination);
    const JobPlace place = ResolveJobPlace(c.source, c.destination, "E:\\Start");
    EXPECT_EQ(place.workFolder, c.workFolder);
    EXPECT_EQ(place.destination, c.placedDestination);
  }
}

// A fresh folder of this test's own under the temporary folder.
class Win32ConversionStartTest : public testing::Test {
 protected:
  // The process id keeps concurrent runs apart, and remove_all first clears leftovers from an
  // earlier run with the same id.
  void SetUp() override {
    m_folder = std::filesystem::temp_directory_path() /
               ("norvane-win-test-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder / "out");
  }
  void TearDown() override { std::filesystem::remove_all(m_folder); }

  std::filesystem::path m_folder;
  // Records what the job reports; view holds the text shown to the user.
  RecordingJobHost m_host;
};

// The test folder holds no ffmpeg.exe, only the out folder.
TEST_F(Win32ConversionStartTest, MissingFfmpegExeIsAFailureBeforeAnyScript) {
  const std::string start = m_folder.string();
  const std::optional<StartedJob> job = StartConversion(
      {start + "\\in.avi", (m_folder / "out\\a.ts").string(), 2500, start, ""}, m_host);
  EXPECT_FALSE(job);
  // rfind at position 0 checks that view starts with this text. The start folder is named first
  // among those searched.
  EXPECT_EQ(m_host.view.rfind("Conversion failed: ffmpeg.exe was not found in " + start + ", ", 0),
            0u)
      << m_host.view;
  // An empty out folder shows that no script or log was written before the failure.
  EXPECT_TRUE(std::filesystem::is_empty(m_folder / "out"));
}

TEST_F(Win32ConversionStartTest, RefusedPathWritesNoScript) {
  // Found by its name; nothing runs it.
  std::ofstream(m_folder / "ffmpeg.exe") << "MZ";
  const std::string start = m_folder.string();
  // The newline in the source makes ScriptRefusal refuse, even though ffmpeg.exe is found.
  const std::optional<StartedJob> job = StartConversion(
      {start + "\\line\nbreak.avi", (m_folder / "out\\a.ts").string(), 2500, start, ""}, m_host);
  EXPECT_FALSE(job);
  // The refusal reaches the view followed by one newline, and nothing else is written there.
  EXPECT_EQ(m_host.view, "Conversion refused: the source " + start +
                             "\\line\nbreak.avi holds a control character.\n");
  EXPECT_TRUE(std::filesystem::is_empty(m_folder / "out"));
}

}  // namespace
