/*
 * Turns the command-line arguments into LaunchOptions in one left-to-right pass, failing at the
 * first unknown option or missing value, then checks that --model and --port agree with --demo.
 */
#include "app/LaunchOptions.h"

#include <charconv>
#include <string_view>

#include "link/ModelTable.h"

namespace {

bool ParseModelCode(std::string_view text, uint8_t& code) {
  unsigned value = 0;
  // from_chars must use the whole text, so "12x" and "" fail; 300 fails the range check before the
  // cast could wrap it to 44, and an in-range value must still be a known model.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value > 255 ||
      !IsKnownModelCode(static_cast<uint8_t>(value))) {
    return false;
  }
  code = static_cast<uint8_t>(value);
  return true;
}

}  // namespace

bool ParseLaunchOptions(int argc, const char* const* argv, LaunchOptions& options,
                        std::string& error) {
  bool modelGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--demo") {
      options.demo = true;
      continue;
    }
    if (option == "--help" || option == "-h") {
      options.help = true;
      continue;
    }
    if (option == "--version") {
      options.version = true;
      continue;
    }
    if (option != "--model" && option != "--port" && option != "--screenshot" &&
        option != "--folder") {
      error = "unknown option " + std::string(option);
      return false;
    }
    if (i + 1 >= argc) {
      error = std::string(option) + " needs a value";
      return false;
    }
    // Advancing i here keeps the loop from reading the value again as an option; repeated --port
    // values all stay, in order, while a later --model, --folder or --screenshot replaces an
    // earlier one.
    const std::string_view value = argv[++i];
    if (option == "--model") {
      if (!ParseModelCode(value, options.demoModel)) {
        error = "unknown model code " + std::string(value);
        return false;
      }
      modelGiven = true;
    } else if (option == "--port") {
      options.ports.emplace_back(value);
    } else if (option == "--folder") {
      options.folder = std::string(value);
    } else {
      options.screenshotPath = value;
    }
  }
  // Checked after the loop, so the order does not matter: "--model 134 --demo" is accepted.
  if (modelGiven && !options.demo) {
    error = "--model applies to the simulated box of --demo only";
    return false;
  }
  if (options.demo && !options.ports.empty()) {
    error = "--demo uses its own simulated box; leave out --port";
    return false;
  }
  return true;
}
