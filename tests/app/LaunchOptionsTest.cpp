/*
 * Tests ParseLaunchOptions through a helper that adds the program name as argv[0]. The cases cover
 * the defaults, demo mode with and without a model, ports given more than once, help and version
 * requests, the usage text, and bad command lines. Bad command lines must be refused with an error
 * that contains a given reason.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/LaunchOptions.h"

namespace {

// args is taken by value, so adding the program name never changes the caller's list.
bool Parse(std::vector<const char*> args, LaunchOptions& options, std::string& error) {
  args.insert(args.begin(), "velmora");
  return ParseLaunchOptions(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(LaunchOptionsTest, NoOptionsLooksForUsbSerialBoxes) {
  LaunchOptions options;
  std::string error;
  ASSERT_TRUE(Parse({}, options, error));
  EXPECT_FALSE(options.demo);
  EXPECT_TRUE(options.ports.empty());
  EXPECT_TRUE(options.screenshotPath.empty());
  // With no --folder the folder stays unset, not an empty string.
  EXPECT_EQ(options.folder, std::nullopt);
}

TEST(LaunchOptionsTest, FolderIsTakenAsGivenAndGoesWithTheOtherOptions) {
  LaunchOptions options;
  std::string error;
  // A path that contains a space arrives as one value, and --folder can sit between the other
  // options.
  ASSERT_TRUE(Parse({"--demo", "--folder", "/srv/box kit", "--model", "121"}, options, error))
      << error;
  EXPECT_EQ(options.folder, "/srv/box kit");
  EXPECT_TRUE(options.demo);
  EXPECT_EQ(options.demoModel, 121);
}

TEST(LaunchOptionsTest, DemoTakesItsModel) {
  LaunchOptions options;
  std::string error;
  // --model given before --demo is still taken.
  ASSERT_TRUE(Parse({"--model", "121", "--demo", "--screenshot", "w.png"}, options, error));
  EXPECT_TRUE(options.demo);
  EXPECT_EQ(options.demoModel, 121);
  EXPECT_EQ(options.screenshotPath, "w.png");
}

TEST(LaunchOptionsTest, DemoWithoutModelIsTheTwoProgramBox) {
  LaunchOptions options;
  std::string error;
  ASSERT_TRUE(Parse({"--demo"}, options, error));
  // Without --model the demo uses model code 142.
  EXPECT_EQ(options.demoModel, 142);
}

TEST(LaunchOptionsTest, PortsAreKeptInOrder) {
  LaunchOptions options;
  std::string error;
  // --port may be given more than once, and every path is kept in the order given.
  ASSERT_TRUE(Parse({"--port", "/dev/pts/4", "--port", "/dev/ttyUSB0"}, options, error));
  EXPECT_EQ(options.ports, (std::vector<std::string>{"/dev/pts/4", "/dev/ttyUSB0"}));
}

TEST(LaunchOptionsTest, HelpAndVersionAreAskedForNotRefused) {
  struct Case {
    std::vector<const char*> args;
    bool help;
    bool version;
  };
  // Help and version count as a successful parse that sets a flag, not as an error, even when
  // --demo comes with them.
  const Case kCases[] = {
      {{"--help"}, true, false},
      {{"-h"}, true, false},
      {{"--version"}, false, true},
      {{"--demo", "--help"}, true, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.args.back());
    LaunchOptions options;
    std::string error;
    EXPECT_TRUE(Parse(c.args, options, error)) << error;
    EXPECT_EQ(options.help, c.help);
    EXPECT_EQ(options.version, c.version);
  }
}

// Every option the parser takes has a line of its own in the help, and the help says where
// the modes come from.
TEST(LaunchOptionsTest, HelpDescribesEveryOptionAndTheModeMarkers) {
  const std::string help = kLaunchUsage;
  // Each option must start a line of its own, indented by two spaces and followed by a space, so a
  // name that only appears inside a sentence does not pass.
  for (const char* option : {"--demo ", "--model CODE ", "--port PATH ", "--screenshot FILE.png ",
                             "--folder DIR ", "-h, --help ", "--version "}) {
    SCOPED_TRACE(option);
    EXPECT_NE(help.find(std::string("\n  ") + option), std::string::npos) << help;
  }
  EXPECT_NE(help.find("manufacturer.txt"), std::string::npos);
  EXPECT_NE(help.find("advanced.txt"), std::string::npos);
}

TEST(LaunchOptionsTest, WrongCommandLinesAreRefusedWithAReason) {
  struct Case {
    std::vector<const char*> args;
    const char* reasonContains;
  };
  // The reasons are checked as parts of the error text. 130 is a whole number but no known model,
  // 12x is not a number, --model needs --demo, and --demo cannot go with --port.
  const Case kCases[] = {
      {{"--verbose"}, "unknown option --verbose"},
      {{"--port"}, "--port needs a value"},
      {{"--demo", "--folder"}, "--folder needs a value"},
      {{"--demo", "--model"}, "--model needs a value"},
      {{"--demo", "--model", "999"}, "unknown model code 999"},
      {{"--demo", "--model", "130"}, "unknown model code 130"},
      {{"--demo", "--model", "12x"}, "unknown model code 12x"},
      {{"--model", "142"}, "--demo"},
      {{"--demo", "--port", "/dev/pts/4"}, "--port"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.reasonContains);
    LaunchOptions options;
    std::string error;
    EXPECT_FALSE(Parse(c.args, options, error));
    EXPECT_NE(error.find(c.reasonContains), std::string::npos) << error;
  }
}

}  // namespace
