// velmora-cli: the configurator's operations from a shell, for scripts and for service work.
#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/CliContext.h"
#include "cli/IdentifyCommand.h"
#include "cli/PortsCommand.h"

int main(int argc, char** argv) {
  CLI::App app{"Velmora command-line tool: find, identify and configure a box"};
  app.require_subcommand(1);
  CliContext context;
  app.add_option("--port", context.ports, "use only this serial port (repeatable)");
  app.add_flag("--trace", context.trace, "print every frame in hex on stderr");

  int result = kExitDone;
  auto* ports = app.add_subcommand("ports", "list the candidate serial ports");
  ports->callback([&] { result = RunPortsCommand(context); });

  bool identifyJson = false;
  auto* identify = app.add_subcommand("identify", "find the box and print its versions");
  identify->add_flag("--json", identifyJson, "print JSON");
  identify->callback([&] { result = RunIdentifyCommand(context, identifyJson); });

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return kExitUsage;
  }
  return result;
}
