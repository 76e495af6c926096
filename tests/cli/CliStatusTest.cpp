// velmora-cli status: the names on the box's USB storage, one a line and as a JSON array,
// however they are spelt.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CliPrograms.h"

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

}  // namespace
