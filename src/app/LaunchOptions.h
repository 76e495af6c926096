#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How the configurator was asked to find its box.
struct LaunchOptions {
  bool demo = false;                  // serve a simulated box inside the program and use only it
  uint8_t demoModel = 142;            // the simulated box's model code
  std::vector<std::string> ports;     // --port, in order; empty: look for USB serial boxes
  std::string screenshotPath;         // save a picture of the window once a box is connected
  std::optional<std::string> folder;  // --folder: where firmware, logos and config live
  bool help = false;                  // print the usage and end
  bool version = false;               // print the version and end
};

// Reads argv[1..argc-1]: --demo, --model CODE, --port PATH (repeatable), --screenshot FILE,
// --folder DIR, --help, --version.
// False with a reason in error for an unknown option, a missing value, a model code that is
// not a known one, --model without --demo, or --demo together with --port.
bool ParseLaunchOptions(int argc, const char* const* argv, LaunchOptions& options,
                        std::string& error);

// The usage, each option in a sentence, and where the modes come from.
constexpr const char* kLaunchUsage =
    "usage: velmora [--demo [--model CODE]] [--port PATH]... [--screenshot FILE.png]\n"
    "               [--folder DIR]\n"
    "       velmora --help | --version\n"
    "\n"
    "  --demo                 Talk to a simulated box inside the program, not a real one.\n"
    "  --model CODE           Give the simulated box of --demo this model code (142 unless\n"
    "                         given).\n"
    "  --port PATH            Look for the box only on this serial port; repeat it to try\n"
    "                         several ports in order.\n"
    "  --screenshot FILE.png  Save a picture of the window once a box is connected.\n"
    "  --folder DIR           Take firmware, logos, configuration files and pref.txt from\n"
    "                         DIR, which must exist.\n"
    "  -h, --help             Print this help and end.\n"
    "  --version              Print the version and end.\n"
    "\n"
    "The files manufacturer.txt and advanced.txt in the firmware folder switch the\n"
    "manufacturer and advanced modes on at the next start; velmora(1) tells what each shows.";
