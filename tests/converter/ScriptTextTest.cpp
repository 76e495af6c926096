/*
 * Checks the shell-facing text of a conversion job. QuoteForShell is checked by passing hostile
 * texts through a real sh. BuildScriptText is checked against exact expected scripts. FolderPart
 * and ResolveJobPlace are checked with tables that show which folder a job is placed in.
 */
#include <stdio.h>

#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "converter/ScriptText.h"
#include "converter/ShellQuote.h"
#include "converter/WorkFolder.h"

namespace {

// Hostile texts: each must come out of sh as exactly one word, itself.
const char* const kHostileTexts[] = {
    "plain",
    "with space",
    "it's",
    "say \"hi\"",
    "$(touch pwned)",
    "`touch pwned`",
    "$HOME and ${PATH}",
    "a\\b",
    "'",
    "''",
    "tab\there",
    "line\nbreak",
    "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC",
    "; rm -rf x; #",
    "*",
    "",
};

// What sh makes of "printf '<%s>' WORD...", run for real.
std::string ShellWords(const std::string& quotedWords, const std::string& folder) {
  // Runs inside the scratch folder, so a command substitution that escaped quoting would create
  // "pwned" there, which is checked afterwards.
  const std::string command = "cd " + QuoteForShell(folder) + " && printf '<%s>' " + quotedWords;
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[256];
  size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    output.append(buffer, n);
  }
  // Status 0 shows that sh parsed the quoted words and printf succeeded.
  EXPECT_EQ(pclose(pipe), 0);
  return output;
}

TEST(ShellQuoteTest, EveryTextReachesTheProgramAsOneUnchangedWord) {
  ScratchFolder folder;
  for (const char* text : kHostileTexts) {
    SCOPED_TRACE(text);
    // Each text is quoted twice and passed as two words. Both must come back whole and separate,
    // so "" still gives "<>" and "*" is not expanded to file names.
    EXPECT_EQ(ShellWords(QuoteForShell(text) + " " + QuoteForShell(text), folder.Path()),
              "<" + std::string(text) + "><" + text + ">");
  }
  EXPECT_FALSE(Exists(folder / "pwned"));
}

TEST(ScriptTextTest, TwoLinesWithEveryOptionInOrder) {
  struct Case {
    int rate;
    const char* expected;
  };
  // The rate appears three times, as bitrate, as vbv-maxrate and as the muxrate with a K.
  // vbv-bufsize stays 166 whatever the rate. ffmpeg's stderr goes to the log, and the script ends
  // with an exit line.
  const Case kCases[] = {
      {2500,
       "'/opt/ff/ffmpeg' -i '/in/clip.avi' -x264opts bitrate=2500:vbv-maxrate=2500:"
       "vbv-bufsize=166 -vcodec libx264 -acodec mp2 -f mpegts -muxrate 2500K -y "
       "'/out/clip.ts' 2> '/out/log.txt'\nexit\n"},
      {4000,
       "'/opt/ff/ffmpeg' -i '/in/clip.avi' -x264opts bitrate=4000:vbv-maxrate=4000:"
       "vbv-bufsize=166 -vcodec libx264 -acodec mp2 -f mpegts -muxrate 4000K -y "
       "'/out/clip.ts' 2> '/out/log.txt'\nexit\n"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(
        BuildScriptText({"/opt/ff/ffmpeg", "/in/clip.avi", c.rate, "/out/clip.ts", "/out/log.txt"}),
        c.expected);
  }
}

TEST(ScriptTextTest, HostilePathsStayQuotedWords) {
  // A single quote becomes '\'', which closes the quoting, adds an escaped quote and reopens it.
  // Double quotes, backticks and $( ) stay literal inside single quotes.
  const std::string text =
      BuildScriptText({"/a b/ffmpeg", "it's $(x).avi", 2500, "say \"`y`\".ts", "/l o/g.txt"});
  EXPECT_EQ(text.find('\r'), std::string::npos);
  EXPECT_EQ(text,
            "'/a b/ffmpeg' -i 'it'\\''s $(x).avi' -x264opts bitrate=2500:vbv-maxrate=2500:"
            "vbv-bufsize=166 -vcodec libx264 -acodec mp2 -f mpegts -muxrate 2500K -y "
            "'say \"`y`\".ts' 2> '/l o/g.txt'\nexit\n");
}

TEST(WorkFolderTest, FolderPartIsTheTextBeforeTheLastSlash) {
  // A path at the root keeps "/" as its folder, a trailing slash is dropped, and a path with no
  // slash has an empty folder.
  const std::pair<const char*, const char*> kCases[] = {
      {"/out/clip.ts", "/out"}, {"clip.ts", ""}, {"/clip.ts", "/"},
      {"a/b/c.ts", "a/b"},      {"dir/", "dir"}, {"", ""},
  };
  for (const auto& [path, folder] : kCases) {
    EXPECT_EQ(FolderPart(path), folder) << path;
  }
}

TEST(WorkFolderTest, JobGoesBesideTheDestinationElseTheSourceElseTheStartFolder) {
  struct Case {
    const char* why;
    const char* source;
    const char* destination;
    const char* workFolder;
    const char* placedDestination;
  };
  const Case kCases[] = {
      {"destination's folder, whatever the source's", "/in/x.avi", "/out/a.ts", "/out",
       "/out/a.ts"},
      {"bare destination lands beside the source", "/in/x.avi", "a.ts", "/in", "/in/a.ts"},
      {"neither names a folder", "x.avi", "a.ts", "/start", "/start/a.ts"},
      {"destination at the root", "/in/x.avi", "/a.ts", "/", "/a.ts"},
      {"relative folders stay relative", "x.avi", "out/a.ts", "out", "out/a.ts"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    // "/start" is used only when neither the destination nor the source names a folder.
    const JobPlace place = ResolveJobPlace(c.source, c.destination, "/start");
    EXPECT_EQ(place.workFolder, c.workFolder);
    EXPECT_EQ(place.destination, c.placedDestination);
  }
}

}  // namespace
