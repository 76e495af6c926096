// velmora-cli writing where the disk takes no byte: `logs save` and `config get -o` say so,
// exit with 1 and leave nothing they created.
#include <gtest/gtest.h>

#include <ctime>

#include "CliPrograms.h"
#include "support/FullFileSystem.h"
#include "support/TempFolder.h"

namespace {

// Each test looks for this text in stderr. It is the system's wording for ENOSPC, so the CLI's
// message has to carry the operating system's error text through.
constexpr const char* kNoSpace = "No space left on device";

// True when part occurs anywhere in text. An empty part is always found, since find of an empty
// string returns 0.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Returns the names of the folder's direct entries in the order directory_iterator yields them,
// which is unspecified. The tests compare the result against a single name, so the order never
// matters.
std::vector<std::string> Entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// The log file is named after the PC clock; every name of the next minute leads to /dev/full.
void LinkLogNamesToDevFull(const std::filesystem::path& folder) {
  const time_t now = time(nullptr);
  // Each of 62 seconds, from one before now to sixty after, gets a link. The name the CLI picks
  // from its own clock then lands on /dev/full as long as it runs within that minute.
  for (time_t t = now - 1; t <= now + 60; ++t) {
    std::tm local{};
    localtime_r(&t, &local);
    // The name is LOG_, eight date digits, an underscore, six time digits and .txt. That is 23
    // characters plus the terminator, well inside 32.
    char name[32];
    std::strftime(name, sizeof name, "LOG_%Y%m%d_%H%M%S.txt", &local);
    LinkToDevFull(folder, name);
  }
}

TEST(CliFullDiskTest, LogsSaveOntoADeviceThatTakesNothingExitsWith1) {
  TempFolder folder;
  LinkLogNamesToDevFull(folder.Path());
  BackgroundProcess box(Sim({}));
  // The save folder holds only links, so opening the log file succeeds but writing to it fails
  // with ENOSPC.
  const CommandResult r = Cli({"--port", box.FirstLine(), "logs", "save", folder.Path()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_TRUE(Has(r.err, "Logs not saved: cannot write " + folder.Path().string())) << r.err;
  EXPECT_TRUE(Has(r.err, kNoSpace)) << r.err;
}

TEST(CliFullDiskTest, LogsSaveOnAFullFileSystemLeavesNoFile) {
  FullFileSystem full;
  // Without a full file system to mount, the test is skipped with the reason FullFileSystem gives,
  // not failed.
  if (!full.Available()) {
    GTEST_SKIP() << full.Why();
  }
  BackgroundProcess box(Sim({}));
  const CommandResult r = Cli({"--port", box.FirstLine(), "logs", "save", full.Path()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_TRUE(Has(r.err, kNoSpace)) << r.err;
  // Exactly the filler must remain. A partial log or any temporary file the CLI left behind would
  // add a name and fail this check.
  EXPECT_EQ(Entries(full.Path()), std::vector<std::string>{FullFileSystem::kFillerName});
}

TEST(CliFullDiskTest, ConfigGetOutputOntoADeviceThatTakesNothingExitsWith1) {
  TempFolder folder;
  const auto output = LinkToDevFull(folder.Path(), "box.itc");
  BackgroundProcess box(Sim({"--model", "134"}));
  const CommandResult r = Cli({"--port", box.FirstLine(), "config", "get", "-o", output});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.out.empty()) << r.out;
  // The whole phrase must appear: the output path, a colon, then the system's error text.
  EXPECT_TRUE(Has(r.err, "cannot write " + output.string() + ": " + kNoSpace)) << r.err;
}

TEST(CliFullDiskTest, ConfigGetOutputOnAFullFileSystemLeavesNoFile) {
  FullFileSystem full;
  if (!full.Available()) {
    GTEST_SKIP() << full.Why();
  }
  BackgroundProcess box(Sim({"--model", "134"}));
  const CommandResult r =
      Cli({"--port", box.FirstLine(), "config", "get", "-o", full.Path() / "box.itc"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_TRUE(Has(r.err, kNoSpace)) << r.err;
  EXPECT_EQ(Entries(full.Path()), std::vector<std::string>{FullFileSystem::kFillerName});
}

}  // namespace
