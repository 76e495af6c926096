#include <gtest/gtest.h>

#include "support/ChildProcess.h"

namespace {

struct AskCase {
  const char* program;
  const char* option;
  const char* outStartsWith;
};

// Asking a program for its usage or version is not a mistake: the answer goes to standard
// output and the program ends with 0.
class ProgramOptionsTest : public testing::TestWithParam<AskCase> {};

TEST_P(ProgramOptionsTest, AnswersOnStandardOutputAndEndsWithZero) {
  const CommandResult r = RunCommand({BinaryPath(GetParam().program), GetParam().option});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out.rfind(GetParam().outStartsWith, 0), 0u) << r.out;
  EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramOptionsTest,
    testing::Values(AskCase{"velmora", "--help", "usage: velmora [--demo"},
                    AskCase{"velmora", "--version", "velmora 5.1\n"},
                    AskCase{"velmora-cli", "--help", "Velmora command-line tool"},
                    AskCase{"velmora-cli", "--version", "velmora-cli 5.1\n"},
                    AskCase{"velmora-boxsim", "--version", "velmora-boxsim 5.1\n"},
                    AskCase{"norvane", "--help", "Converts a video file"},
                    AskCase{"norvane", "--version", "norvane 1.1\n"}),
    [](const testing::TestParamInfo<AskCase>& info) {
      std::string name = std::string(info.param.program) + info.param.option;
      std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
      return name;
    });

// A wrong value of any of the simulated box's options is told on standard error, naming the
// option, and ends the program with 2 before a terminal is made.
TEST(ProgramOptionsTest, BoxSimRefusesEveryWrongOptionValueWith2) {
  const struct {
    const char* option;
    const char* value;
  } kCases[] = {
      {"--noise", "zz"},
      {"--noise", "5"},
      {"--model", "256"},
      {"--fw", "x"},
      {"--hw", "-1"},
      {"--next-fw", "300"},
      {"--restart-ms", "-1"},
      {"--identify-length", "9"},
      {"--silent-after", "many"},
      {"--refuse", "0x400"},
      {"--refuse-request", "x"},
      {"--baud", "-9600"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.option) + " " + c.value);
    const CommandResult r = RunCommand({BinaryPath("velmora-boxsim"), c.option, c.value});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(c.option), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << "no terminal is made";
  }
}

TEST(ProgramOptionsTest, UnknownOptionIsStillAUsageError) {
  const CommandResult r = RunCommand({BinaryPath("velmora"), "--verbose"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("unknown option --verbose"), std::string::npos) << r.err;
}

}  // namespace
