#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "CliPrograms.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// True once the file has something in it, within a generous limit.
bool WaitForContent(const fs::path& path) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  struct stat info {};
  while (std::chrono::steady_clock::now() < limit) {
    if (stat(path.c_str(), &info) == 0 && info.st_size > 0) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// The port first leads to a box that never answers; once the tool has asked it (so it is
// waiting), the link is turned to a box that answers, as a box that is plugged in.
TEST(CliWaitTest, ABoxThatAppearsWhileTheToolWaitsIsIdentified) {
  TempFolder folder;
  const fs::path transcript = folder.Path() / "silent.txt";
  BackgroundProcess silent(Sim({"--silent-after", "0", "--transcript", transcript.string()}));
  BackgroundProcess box(Sim({"--model", "134", "--fw", "7"}));
  const fs::path port = folder.Path() / "box";
  fs::create_symlink(silent.FirstLine(), port);
  auto waiting = std::async(std::launch::async, [&] {
    return Cli({"--port", port.string(), "--wait", "60", "identify", "--json"});
  });
  ASSERT_TRUE(WaitForContent(transcript));
  const fs::path scratch = folder.Path() / "scratch";
  fs::create_symlink(box.FirstLine(), scratch);
  fs::rename(scratch, port);
  const CommandResult r = waiting.get();
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto json = nlohmann::json::parse(r.out);
  EXPECT_EQ(json["port"], port.string());
  EXPECT_EQ(json["model"], 134);
  EXPECT_EQ(json["firmware"], 7);
}

// With --all, each port's box is waited for as the one box is without it: the box that
// appears on the first port while the tool waits is served beside the one already there.
TEST(CliWaitTest, EveryBoxOfAllIsWaitedFor) {
  TempFolder folder;
  const fs::path transcript = folder.Path() / "silent.txt";
  BackgroundProcess silent(Sim({"--silent-after", "0", "--transcript", transcript.string()}));
  BackgroundProcess late(Sim({"--model", "134", "--fw", "7"}));
  BackgroundProcess present(Sim({"--model", "131", "--fw", "9"}));
  const fs::path port = folder.Path() / "box";
  fs::create_symlink(silent.FirstLine(), port);
  auto waiting = std::async(std::launch::async, [&] {
    return Cli({"--all", "--port", port.string(), "--port", present.FirstLine(), "--wait", "60",
                "--json", "identify"});
  });
  ASSERT_TRUE(WaitForContent(transcript));
  const fs::path scratch = folder.Path() / "scratch";
  fs::create_symlink(late.FirstLine(), scratch);
  fs::rename(scratch, port);
  const CommandResult r = waiting.get();
  ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
  const auto list = nlohmann::json::parse(r.out);
  ASSERT_EQ(list.size(), 2u) << r.out;
  EXPECT_EQ(list[0]["port"], port.string());
  EXPECT_EQ(list[0]["model"], 134);
  EXPECT_EQ(list[0]["outcome"], "ok");
  EXPECT_EQ(list[1]["model"], 131);
  EXPECT_EQ(list[1]["outcome"], "ok");
}

// A wait that ends without a box is a failure of its own, never a success.
TEST(CliWaitTest, NoBoxWithinTheWaitEndsWith3AndSaysSo) {
  TempFolder folder;
  BackgroundProcess silent(Sim({"--silent-after", "0"}));
  const std::string missing = (folder.Path() / "box").string();
  const struct {
    const char* why;
    std::vector<std::string> args;
    std::string line;
  } kCases[] = {
      {"nothing appears",
       {"--port", missing, "--wait", "1", "identify"},
       "velmora-cli: no box appeared within 1 s; " + missing + ": no such device\n"},
      {"a port that never answers",
       {"--port", silent.FirstLine(), "--wait", "2", "status"},
       "velmora-cli: no box appeared within 2 s\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    const CommandResult r = Cli(c.args);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_EQ(r.err, c.line);
  }
}

TEST(CliWaitTest, AWaitThatIsNotAPositiveNumberOfSecondsIsAUsageError) {
  for (const auto& wait : {"0", "-5", "soon", "86401", " 5", "5 ", "+5", "0x10", "1e1", ""}) {
    SCOPED_TRACE(wait);
    const CommandResult r =
        Cli({"--port", "/dev/velmora-no-such-port", "--wait", wait, "identify"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--wait"), std::string::npos) << r.err;
  }
}

}  // namespace
