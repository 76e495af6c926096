// velmora-cli status: the names on the box's USB storage, one a line and as a JSON array,
// however they are spelt.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CliPrograms.h"
#include "StatusReplyBox.h"

namespace {

using Names = std::vector<std::string>;

// The lines between the automatic mode and the clock.
std::string FilesSection(const std::string& out) {
  const size_t from = out.find('\n', out.find("auto ")) + 1;
  return out.substr(from, out.find("clock ") - from);
}

TEST(CliStatusTest, FileNamesAreListedOneALineAndAsAJsonArray) {
  const struct {
    std::vector<std::string> box;
    const char* text;
    bool listPresent;
    Names names;
  } kCases[] = {
      {{"--model", "134", "--files", "NEWS_1900.TS", "my concert.ts", "a_b.ts"},
       "files\n  NEWS_1900.TS\n  my concert.ts\n  a_b.ts\n",
       true,
       {"NEWS_1900.TS", "my concert.ts", "a_b.ts"}},
      {{"--model", "134", "--files"}, "files      (none)\n", true, {}},
      {{"--model", "128"}, "files      (no list)\n", false, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    BackgroundProcess box(Sim(c.box));
    ASSERT_FALSE(box.FirstLine().empty());
    const CommandResult text = Cli({"--port", box.FirstLine(), "status"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(FilesSection(text.out), c.text) << text.out;

    const CommandResult json = Cli({"--port", box.FirstLine(), "status", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const auto parsed = nlohmann::json::parse(json.out);
    EXPECT_EQ(parsed["FileListPresent"], c.listPresent);
    ASSERT_TRUE(parsed["FileNames"].is_array()) << json.out;
    EXPECT_EQ(parsed["FileNames"].get<Names>(), c.names);
  }
}

// Model 142's two programs each show their own input: the one that has an input its text,
// the other "no input", whichever of the two it is.
TEST(CliStatusTest, EachProgramOfModel142ShowsItsOwnInput) {
  // Per program: present, lines (16 bits each), progressive, rate, AC3, USB state.
  const std::vector<uint8_t> k1080p50 = {0x01, 0x00, 0x38, 0x04, 0x01, 0x32, 0x00, 0x00};
  const std::vector<uint8_t> k576i25Ac3 = {0x01, 0x00, 0x40, 0x02, 0x00, 0x19, 0x01, 0x00};
  const std::vector<uint8_t> kNoInput = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  // Automatic mode off, no file names, the clock 2024-05-01 12:00:00.
  const std::vector<uint8_t> kRest = {0x00, 0x00, 0xE8, 0x07, 0x05, 0x01, 0x0C, 0x00, 0x00};
  const struct {
    const char* why;
    std::vector<uint8_t> a;
    std::vector<uint8_t> b;
    const char* lines;
  } kCases[] = {
      {"A only", k1080p50, kNoInput, "program A  1080P50 PCM\nprogram B  no input\n"},
      {"B only", kNoInput, k576i25Ac3, "program A  no input\nprogram B  576i25 AC3\n"},
      {"both", k576i25Ac3, k1080p50, "program A  576i25 AC3\nprogram B  1080P50 PCM\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    std::vector<uint8_t> record = c.a;
    record.insert(record.end(), c.b.begin(), c.b.end());
    record.insert(record.end(), kRest.begin(), kRest.end());
    const StatusReplyBox box(142, record);
    ASSERT_FALSE(box.Path().empty());
    const CommandResult r = Cli({"--port", box.Path(), "status"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find("usb ")), c.lines) << r.out;
  }
}

// The box's clock reads as its dates do everywhere else (2026/12/18); --raw and --json keep
// the form clock set takes, for scripts.
TEST(CliStatusTest, TheClockReadsAsTheBoxsDatesDoButRawAndJsonKeepTheTypedForm) {
  const std::vector<uint8_t> kNoInput = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  const struct {
    std::vector<uint8_t> clock;  // year (16 bits), month, day, hour, minute, second
    const char* words;
    const char* raw;
  } kCases[] = {
      {{0xEA, 0x07, 12, 18, 7, 30, 5}, "2026/12/18 07:30:05", "2026-12-18 07:30:05"},
      {{0xE8, 0x07, 5, 1, 12, 0, 0}, "2024/05/01 12:00:00", "2024-05-01 12:00:00"},
      {{0x09, 0x00, 1, 2, 23, 59, 59}, "0009/01/02 23:59:59", "0009-01-02 23:59:59"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.words);
    std::vector<uint8_t> record = kNoInput;
    record.insert(record.end(), kNoInput.begin(), kNoInput.end());
    record.insert(record.end(), {0x00, 0x00});  // automatic mode off, no file names
    record.insert(record.end(), c.clock.begin(), c.clock.end());
    const StatusReplyBox box(142, record);
    ASSERT_FALSE(box.Path().empty());
    const CommandResult text = Cli({"--port", box.Path(), "status"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_TRUE(text.out.ends_with("\nclock      " + std::string(c.words) + "\n")) << text.out;
    const CommandResult raw = Cli({"--port", box.Path(), "--raw", "status"});
    ASSERT_EQ(raw.exitCode, 0) << raw.err;
    EXPECT_TRUE(raw.out.ends_with("\nclock      " + std::string(c.raw) + "\n")) << raw.out;
    for (const std::vector<std::string>& json :
         {std::vector<std::string>{"status", "--json"}, {"--raw", "status", "--json"}}) {
      std::vector<std::string> args = {"--port", box.Path()};
      args.insert(args.end(), json.begin(), json.end());
      const CommandResult r = Cli(args);
      ASSERT_EQ(r.exitCode, 0) << r.err;
      EXPECT_EQ(nlohmann::json::parse(r.out)["Clock"], c.raw) << r.out;
    }
  }
}

}  // namespace
