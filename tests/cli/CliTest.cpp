/*
 * Runs velmora-cli against simulated boxes started as background processes, using each simulator's
 * first output line as the port path, and checks identify's text and JSON, falling back to a
 * second port, port-opening failures, usage errors and the ports listing. Each test starts its own
 * simulators, so no state is shared between tests. A port that the test itself holds open stands
 * for a busy port. Exit code 0 marks success, 2 bad usage and 3 a port with no usable box.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CliPrograms.h"
#include "platform/SerialPort.h"

namespace {

TEST(CliIdentifyTest, PrintsTheVersionsOfTheBoxOnThePort) {
  BackgroundProcess box(Sim({"--model", "142", "--fw", "12", "--hw", "3"}));
  ASSERT_FALSE(box.FirstLine().empty());
  const CommandResult r = Cli({"--port", box.FirstLine(), "identify"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("model    142"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("firmware 12"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("hardware 3"), std::string::npos) << r.out;
}

TEST(CliIdentifyTest, JsonAndTrace) {
  BackgroundProcess box(Sim({"--model", "128", "--fw", "5", "--hw", "1"}));
  // --trace is given before the command and --json after it, so both positions are parsed.
  const CommandResult r = Cli({"--port", box.FirstLine(), "--trace", "identify", "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto json = nlohmann::json::parse(r.out);
  EXPECT_EQ(json["model"], 128);
  EXPECT_EQ(json["firmware"], 5);
  EXPECT_EQ(json["hardware"], 1);
  EXPECT_EQ(json["port"], box.FirstLine());
  // The trace goes to stderr, with the request after "->" and the reply after "<-", so stdout
  // stays pure JSON for the parse above.
  EXPECT_NE(r.err.find("-> 02 10 10"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("<- 02 F4 04 80 05 00 01"), std::string::npos) << r.err;
}

TEST(CliIdentifyTest, SecondPortAnswersWhenTheFirstIsSilent) {
  // This simulator is told to go silent from its first exchange, so identify has to move on to the
  // second port; the "port" in the JSON shows which one answered.
  BackgroundProcess silent(Sim({"--silent-after", "0"}));
  BackgroundProcess box(Sim({"--model", "134", "--fw", "7"}));
  const CommandResult r =
      Cli({"--port", silent.FirstLine(), "--port", box.FirstLine(), "identify", "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(nlohmann::json::parse(r.out)["port"], box.FirstLine());
}

TEST(CliIdentifyTest, BadPortsGiveOneClearLineAndExitCode3) {
  BackgroundProcess held(Sim({}));
  // The handle has to stay open for the whole loop, because the "busy" case only fails while this
  // process holds the port.
  const PortOpenResult holder = OpenSerialPort(held.FirstLine());
  ASSERT_TRUE(holder.port);
  BackgroundProcess refusing(Sim({"--model", "130"}));
  const struct {
    const char* why;
    std::string port;
    const char* reason;
  } kCases[] = {
      {"missing", "/dev/velmora-no-such-port", "no such device"},
      {"not a terminal", "/etc/hostname", "not a serial port"},
      {"busy", held.FirstLine(), "busy"},
      {"refused model code", refusing.FirstLine(), "no box found"},
  };
  // Every failure exits with 3 and leaves stdout empty; only the wording on stderr differs from
  // case to case.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    const CommandResult r = Cli({"--port", c.port, "identify"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    // Exactly one newline on stderr means the failure is reported as a single line.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

TEST(CliUsageTest, BadUsageExitsWith2) {
  // The cases are an empty argument list, an unknown command, an unknown option after a command,
  // and --port without its value.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {}, {"bogus"}, {"identify", "--unknown"}, {"--port"}}) {
    EXPECT_EQ(Cli(args).exitCode, 2);
  }
}

TEST(CliPortsTest, ListsGivenPortsWithTheReasonTheyAreSkipped) {
  BackgroundProcess box(Sim({}));
  BackgroundProcess held(Sim({}));
  const PortOpenResult holder = OpenSerialPort(held.FirstLine());
  ASSERT_TRUE(holder.port);
  // One port answers and the other is held open by the test; the command still exits with 0, and
  // each port gets a line with its state.
  const CommandResult r = Cli({"--port", box.FirstLine(), "--port", held.FirstLine(), "ports"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find(box.FirstLine() + "  available"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(held.FirstLine() + "  skipped: busy"), std::string::npos) << r.out;
}

}  // namespace
