// velmora-cli: the configurator's operations from a shell, for scripts and for service work.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/StartupValues.h"
#include "app/WindowTitle.h"
#include "cli/BoxServiceCommands.h"
#include "cli/CliContext.h"
#include "cli/ConfigCommands.h"
#include "cli/IdentifyCommand.h"
#include "cli/ImageCommands.h"
#include "cli/PlayerCommands.h"
#include "cli/PortsCommand.h"
#include "cli/ScheduleCommands.h"
#include "cli/ServiceCommands.h"
#include "platform/ProgramArguments.h"

namespace {

// A day: a wait longer than that is a mistyped number, not a plan.
constexpr int kLongestWaitSeconds = 24 * 60 * 60;

// Each command runs from its callback and leaves its exit code here.
struct Commands {
  CliContext context;
  int result = kExitDone;
  bool json = false;
  std::string file;
  int model = 0;
  std::vector<std::string> assignments;
  std::string when;
  bool now = false;
  std::string folder;
  bool force = false;
  bool noBackup = false;
  TypedScheduleEntry entry;
  std::vector<int> rows;

  void Add(CLI::App& app) {
    app.add_subcommand("ports", "list the candidate serial ports")->callback([this] {
      result = RunPortsCommand(context);
    });
    auto* identify = app.add_subcommand("identify", "find the box and print its versions");
    identify->add_flag("--json", json, "print JSON");
    identify->callback([this] { result = RunIdentifyCommand(context, json); });
    AddConfig(app);
    auto* status = app.add_subcommand("status", "print the box's status");
    status->add_flag("--json", json, "print JSON");
    status->callback([this] { result = RunStatusCommand(context, json); });
    auto* clock = app.add_subcommand("clock", "the box's clock")->require_subcommand(1);
    auto* clockSet = clock->add_subcommand("set", "set the box's clock");
    auto* whenOption = clockSet->add_option("when", when, "\"YYYY-MM-DD HH:MM:SS\"");
    clockSet->add_flag("--now", now, "the PC's local time (the default)")->excludes(whenOption);
    clockSet->callback([this] { result = RunClockSetCommand(context, when); });
    auto* firmware = app.add_subcommand("firmware", "image files")->require_subcommand(1);
    auto* list = firmware->add_subcommand("list", "list the image files of a folder");
    list->add_option("dir", folder, "folder (default: the start folder's firmware folder)");
    list->callback([this] { result = ListFirmware(); });
    AddImages(app);
    AddSchedule(app);
    AddPlayer(app);
  }

  void AddImages(CLI::App& app) {
    auto* upgrade = app.add_subcommand("upgrade", "write newer hardware and firmware images");
    upgrade->add_option("--firmware-dir", folder,
                        "folder of the images (default: the start "
                        "folder's firmware folder)");
    upgrade->add_flag("--force", force, "write the newest image even when it is not newer");
    upgrade->add_flag("--no-backup", noBackup,
                      "write without saving the box's configuration first");
    upgrade->callback([this] { result = RunUpgradeCommand(context, folder, force, noBackup); });
    auto* logo = app.add_subcommand("logo", "the box's logo")->require_subcommand(1);
    auto* upload = logo->add_subcommand("upload", "write a logo file into the box");
    upload->add_option("file", file, "logo file (.dg1)")->required();
    upload->callback([this] { result = RunLogoUploadCommand(context, file); });
  }

  void AddSchedule(CLI::App& app) {
    auto* schedule =
        app.add_subcommand("schedule", "the play/record schedule")->require_subcommand(1);
    auto* list = schedule->add_subcommand("list", "list the entries, numbered from 1");
    list->add_flag("--json", json, "print JSON");
    list->callback([this] { result = RunScheduleListCommand(context, json); });
    auto* add = schedule->add_subcommand("add", "add an entry, write, read back");
    add->add_option("action", entry.action, "play or record")
        ->required()
        ->check(CLI::IsMember({"play", "record"}));
    add->add_option("file", entry.file, "the file to play or record")->required();
    add->add_option("--from", entry.from, "start, \"YYYY-MM-DD HH:MM\"")->required();
    add->add_option("--to", entry.to, "end, \"YYYY-MM-DD HH:MM\"")->required();
    add->add_option("--days", entry.days, "weekdays as listed, e.g. M-W---S (default MTWTFSS)");
    add->add_flag("--json", json, "print JSON");
    add->callback([this] { result = RunScheduleAddCommand(context, entry, json); });
    auto* del = schedule->add_subcommand("delete", "delete entries by row, write, read back");
    del->add_option("rows", rows, "row numbers as 'schedule list' shows them")->required();
    del->add_flag("--json", json, "print JSON");
    del->callback([this] { result = RunScheduleDeleteCommand(context, rows, json); });
  }

  void AddPlayer(CLI::App& app) {
    auto* play = app.add_subcommand("play", "play a file from the box's USB storage");
    play->add_option("file", file, "the file to play (default: the box's play file)");
    play->add_flag("--force", force, "play the file even when the box does not list it");
    play->callback([this] { result = RunPlayerCommand(context, kPlayAction, file, force); });
    app.add_subcommand("record", "record to the box's USB storage")->callback([this] {
      result = RunPlayerCommand(context, kRecordAction, "", false);
    });
    app.add_subcommand("stop", "stop playing or recording")->callback([this] {
      result = RunPlayerCommand(context, kStopAction, "", false);
    });
    AddBoxServices(app);
  }

  void AddBoxServices(CLI::App& app) {
    app.add_subcommand("edid", "ask the box to program its HDMI EDID")->callback([this] {
      result = RunEdidCommand(context);
    });
    auto* logs = app.add_subcommand("logs", "the box's logs")->require_subcommand(1);
    auto* save = logs->add_subcommand("save", "copy the box's logs into one file, print its path");
    save->add_option("dir", folder, "folder (default: the configurator's log folder)");
    save->add_flag("--json", json, "print JSON");
    save->callback([this] { result = RunLogsSaveCommand(context, folder, json); });
  }

  // Without a folder the one the configurator would use is listed, and named first so the
  // user knows where to drop images.
  int ListFirmware() {
    if (!folder.empty()) {
      return RunFirmwareListCommand(folder);
    }
    std::string startFolder;
    std::string error;
    if (!ChooseStartFolder(context.startFolder, startFolder, error)) {
      PrintError(error);
      return kExitUsage;
    }
    const std::string firmwareFolder = startFolder + "/firmware";
    std::cout << "firmware folder: " << firmwareFolder << std::endl;
    return RunFirmwareListCommand(firmwareFolder);
  }

  void AddConfig(CLI::App& app) {
    auto* config = app.add_subcommand("config", "the box's configuration")->require_subcommand(1);
    auto* get = config->add_subcommand("get", "read the configuration");
    get->add_option("-o,--output", file, "write the raw record to this file");
    get->add_flag("--json", json, "print JSON");
    get->callback([this] { result = RunConfigGet(context, file, json); });
    auto* decode = config->add_subcommand("decode", "print a configuration file");
    decode->add_option("file", file, "configuration file")->required();
    decode->add_option("--model", model, "model code of the file's layout")
        ->required()
        ->check(CLI::Range(0, 255));
    decode->add_flag("--json", json, "print JSON");
    decode->callback([this] { result = RunConfigDecode(file, model, json); });
    auto* set = config->add_subcommand("set", "change fields, write, read back");
    set->add_option("assignments", assignments, "NAME=VALUE ...")->required();
    set->add_flag("--json", json, "print JSON");
    set->callback([this] { result = RunConfigSet(context, assignments, json); });
    auto* put = config->add_subcommand("put", "write a configuration file to the box");
    put->add_option("file", file, "configuration file")->required();
    put->add_flag("--force", force, "write a file whose values the settings page would refuse");
    put->callback([this] { result = RunConfigPut(context, file, force); });
  }
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Velmora command-line tool: find, identify and configure a box"};
  app.require_subcommand(1);
  app.set_version_flag("--version", "velmora-cli " + ProgramVersionText());
  Commands commands;
  app.add_option("--port", commands.context.ports, "use only this serial port (repeatable)");
  app.add_option("--wait", commands.context.waitSeconds,
                 "wait up to SECONDS for a box to appear before the command gives up")
      ->type_name("SECONDS")
      ->check(CLI::Range(1, kLongestWaitSeconds));
  app.add_flag("--trace", commands.context.trace, "print every frame in hex on stderr");
  app.add_option("--folder", commands.context.startFolder,
                 "the folder holding firmware/, logos/ and config/");
  commands.Add(app);
  const std::vector<std::string> arguments = ProgramArguments(argc, argv);
  std::vector<const char*> pointers;
  for (const auto& argument : arguments) {
    pointers.push_back(argument.c_str());
  }
  try {
    app.parse(static_cast<int>(pointers.size()), pointers.data());
  } catch (const CLI::ParseError& e) {
    // Help and version end with 0 and their text; a real parse error with the usage code.
    return app.exit(e) == 0 ? kExitDone : kExitUsage;
  }
  return commands.result;
}
