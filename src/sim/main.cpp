// velmora-boxsim: a simulated box on a pseudo-terminal. Prints the terminal's path on its
// first line, then answers until it is stopped.
#include <signal.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <iostream>
#include <string>
#include <vector>

#include "link/ProgramVersion.h"
#include "sim/BoxModel.h"
#include "sim/PtyServer.h"

namespace {

std::atomic<bool> g_stop{false};

BoxModel* g_box = nullptr;

void OnSignal(int) {
  g_stop = true;
}
// SIGUSR1 pulls the plug, SIGUSR2 puts it back: a box that stops answering and returns.
// The flag is a lock-free atomic, so setting it from a signal handler is safe.
void OnUnplug(int) {
  g_box->SetUnplugged(true);
}
void OnReplug(int) {
  g_box->SetUnplugged(false);
}

std::vector<uint8_t> ParseHexBytes(const std::string& text) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    bytes.push_back(static_cast<uint8_t>(std::stoul(text.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Simulated box on a pseudo-terminal"};
  SimOptions options;
  int model = options.modelCode;
  int firmware = options.firmwareVersion;
  int hardware = options.hardwareVersion;
  std::vector<int> refused;
  std::string noise;
  app.add_option("--model", model, "model code")->check(CLI::Range(0, 255));
  app.add_option("--fw", firmware, "firmware version")->check(CLI::Range(0, 255));
  app.add_option("--hw", hardware, "hardware version")->check(CLI::Range(0, 255));
  app.add_option("--next-fw", options.nextFirmwareVersion,
                 "firmware version after a completed firmware transfer (default: one more)")
      ->check(CLI::Range(0, 255));
  app.add_option("--restart-ms", options.restartSilenceMs, "silence after a restart, in ms")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--identify-length", options.identifyLength, "bytes of the identify reply")
      ->check(CLI::Range(2, 4));
  app.add_option("--silent-after", options.silentAfter, "stop answering after N requests");
  app.add_option("--refuse", refused, "refuse this command code (e.g. 0x40)")
      ->check(CLI::Range(0, 255));
  app.add_option("--noise", noise, "hex bytes sent before every reply, e.g. 55AA")
      ->check([](const std::string& s) {
        return s.size() % 2 == 0 &&
                       s.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos
                   ? std::string()
                   : std::string("an even number of hex digits");
      });
  app.add_flag("--echo", options.echo, "send every request back before its reply");
  app.add_option("--refuse-request", options.refusedRequests,
                 "refuse the request with this number, counted from 1");
  app.add_option("--baud", options.lineBaud,
                 "take as long as a serial line of this rate would (0: no pacing)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--transcript", options.transcriptPath, "write every request to this file");
  std::vector<std::string> files;
  auto* filesOption =
      app.add_option("--files", files, "the names on the USB storage (none given: no names)")
          ->expected(0, -1);
  app.set_version_flag("--version", "velmora-boxsim " + ProgramVersionText());
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version end with 0; every wrong option or value is a usage error, 2, as
    // for the other programs.
    return app.exit(e) == 0 ? 0 : 2;
  }

  options.modelCode = static_cast<uint8_t>(model);
  options.firmwareVersion = static_cast<uint8_t>(firmware);
  options.hardwareVersion = static_cast<uint8_t>(hardware);
  for (int code : refused) {
    options.refusedCodes.insert(static_cast<uint8_t>(code & 0xF0));
  }
  options.noise = ParseHexBytes(noise);
  if (filesOption->count() > 0) {
    // "--files" alone comes back as one empty value, and stands for an empty list.
    std::erase(files, std::string());
    options.fileNames = files;
  }

  PtyServer server;
  if (!server.Open()) {
    std::cerr << "velmora-boxsim: cannot create a pseudo-terminal\n";
    return 1;
  }
  server.SetLineBaud(options.lineBaud);
  BoxModel box(options);
  g_box = &box;
  signal(SIGINT, OnSignal);
  signal(SIGTERM, OnSignal);
  signal(SIGUSR1, OnUnplug);
  signal(SIGUSR2, OnReplug);
  std::cout << server.SlavePath() << std::endl;
  server.Serve(box, g_stop);
  return 0;
}
