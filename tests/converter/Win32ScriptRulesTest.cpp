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
#include "converter/WorkFolder.h"

namespace {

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
    EXPECT_EQ(UnquotableReason(c.text), "");
  }
}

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

TEST(Win32ScriptCodePageTest, BytesOnlyWhereTheInterpreterReadsTheSameTextBack) {
  struct Case {
    const char* text;
    unsigned write;
    unsigned read;
    std::optional<std::string> bytes;
  };
  const Case cases[] = {
      {"a b&c^%!().ts", 1252, 437, "a b&c^%!().ts"},
      {"caf\xC3\xA9", 1252, 1252, "caf\xE9"},
      {"caf\xC3\xA9", 850, 850, "caf\x82"},
      // Written as 0xE9 in the ANSI page, read as a Greek Theta in the console's.
      {"caf\xC3\xA9", 1252, 437, std::nullopt},
      // No look-alike: Omega is not written as O.
      {"\xCE\xA9mega", 1252, 1252, std::nullopt},
      {"\xEF\xAC\x81le", 1252, 1252, std::nullopt},  // the fi ligature
      {"\xE6\x97\xA5\xE6\x9C\xAC", 1252, 1252, std::nullopt},
      {"\xC5\x81\xC3\xB3\x64\xC5\xBA", 1250, 1250, "\xA3\xF3\x64\x9F"},
      {"\xD0\x96\xD1\x83\xD0\xBA", 1251, 1251, "\xC6\xF3\xEA"},
      {"\xD0\x96\xD1\x83\xD0\xBA", 1251, 866, std::nullopt},
      {"\xE6\x97\xA5\xE6\x9C\xAC", 932, 932, "\x93\xFA\x96\x7B"},
      {"\xE6\x97\xA5\xE6\x9C\xAC", CP_UTF8, CP_UTF8, "\xE6\x97\xA5\xE6\x9C\xAC"},
      {"bad \xFF utf-8", 1252, 1252, std::nullopt},
      {"", 1252, 437, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.write) + "/" +
                 std::to_string(c.read));
    EXPECT_EQ(ScriptBytesInCodePage(c.text, c.write, c.read), c.bytes);
  }
}

TEST(Win32ScriptTextTest, TwoLinesOfTheBatchFileWithFfmpegsStatusAsTheEnd) {
  const std::string script =
      BuildScriptText({"C:\\Tools\\ffmpeg.exe", "C:\\Videos\\my clip (1) & more!.avi", 4000,
                       "D:\\Out\\100%.ts", "D:\\Out\\norvane-7-0.log"});
  EXPECT_EQ(script,
            "\"C:\\Tools\\ffmpeg.exe\" -i \"C:\\Videos\\my clip (1) & more!.avi\" -x264opts "
            "bitrate=4000:vbv-maxrate=4000:vbv-bufsize=166 -vcodec libx264 -acodec mp2 -f mpegts "
            "-muxrate 4000K -y \"D:\\Out\\100%%.ts\" 2> \"D:\\Out\\norvane-7-0.log\"\n"
            "exit %ERRORLEVEL%\n");
  EXPECT_EQ(script.find('\r'), std::string::npos);
}

TEST(Win32ScriptTextTest, PathsAreMadeAbsoluteForTheScriptsOwnFolder) {
  const std::string here = std::filesystem::current_path().string();
  const std::string script =
      BuildScriptText({"C:\\Tools\\ffmpeg.exe", "clip.avi", 2500, "out\\clip.ts", "D:\\l.log"});
  EXPECT_NE(script.find(" -i \"" + JoinPath(here, "clip.avi") + "\" "), std::string::npos)
      << script;
  EXPECT_NE(script.find(" -y \"" + JoinPath(here, "out\\clip.ts") + "\" "), std::string::npos)
      << script;
}

TEST(Win32ScriptTextTest, RefusalNamesThePathAndWhyTheScriptCannotCarryIt) {
  const ScriptInputs fine{"C:\\Tools\\ffmpeg.exe", "C:\\In\\a & b %x% !y! (z).avi", 2500,
                          "C:\\Out\\c.ts", "C:\\Out\\norvane-1-0.log"};
  EXPECT_EQ(ScriptRefusal(fine), "");

  ScriptInputs quoted = fine;
  quoted.destination = "C:\\Out\\say \"hi\".ts";
  EXPECT_EQ(ScriptRefusal(quoted),
            "Conversion refused: the destination C:\\Out\\say \"hi\".ts holds a double quote, "
            "which the command interpreter cannot pass on.");

  const unsigned ansi = ScriptWriteCodePage();
  if (ansi == CP_UTF8 || ansi == 932 || ansi == 936 || ansi == 949 || ansi == 950) {
    GTEST_SKIP() << "code page " << ansi << " holds the letters this case needs to be refused";
  }
  ScriptInputs foreign = fine;
  foreign.source = "C:\\In\\\xE6\x97\xA5\xE6\x9C\xAC.avi";
  EXPECT_EQ(ScriptRefusal(foreign),
            "Conversion refused: the source C:\\In\\\xE6\x97\xA5\xE6\x9C\xAC.avi holds characters "
            "that the job script cannot keep (written in code page " +
                std::to_string(ansi) + ", read by the command interpreter in code page " +
                std::to_string(ScriptReadCodePage()) + ").");
}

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
  void SetUp() override {
    m_folder = std::filesystem::temp_directory_path() /
               ("norvane-win-test-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder / "out");
  }
  void TearDown() override { std::filesystem::remove_all(m_folder); }

  std::filesystem::path m_folder;
  RecordingJobHost m_host;
};

TEST_F(Win32ConversionStartTest, MissingFfmpegExeIsAFailureBeforeAnyScript) {
  const std::string start = m_folder.string();
  const std::optional<StartedJob> job = StartConversion(
      {start + "\\in.avi", (m_folder / "out\\a.ts").string(), 2500, start, ""}, m_host);
  EXPECT_FALSE(job);
  EXPECT_EQ(m_host.view.rfind("Conversion failed: ffmpeg.exe was not found in " + start + ", ", 0),
            0u)
      << m_host.view;
  EXPECT_TRUE(std::filesystem::is_empty(m_folder / "out"));
}

TEST_F(Win32ConversionStartTest, RefusedPathWritesNoScript) {
  // Found by its name; nothing runs it.
  std::ofstream(m_folder / "ffmpeg.exe") << "MZ";
  const std::string start = m_folder.string();
  const std::optional<StartedJob> job = StartConversion(
      {start + "\\line\nbreak.avi", (m_folder / "out\\a.ts").string(), 2500, start, ""}, m_host);
  EXPECT_FALSE(job);
  EXPECT_EQ(m_host.view, "Conversion refused: the source " + start +
                             "\\line\nbreak.avi holds a control character.\n");
  EXPECT_TRUE(std::filesystem::is_empty(m_folder / "out"));
}

}  // namespace
