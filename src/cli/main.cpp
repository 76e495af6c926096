// velmora-cli: the configurator's operations from a shell, for scripts and for service work.
#include <CLI/CLI.hpp>
#include <algorithm>

#include "app/StartupValues.h"
#include "cli/AllBoxes.h"
#include "cli/BoxServiceCommands.h"
#include "cli/CheckCommand.h"
#include "cli/CliContext.h"
#include "cli/CliOutput.h"
#include "cli/ConfigCommands.h"
#include "cli/ConfigDiffCommand.h"
#include "cli/ConfigFieldsCommand.h"
#include "cli/IdentifyCommand.h"
#include "cli/ImageCommands.h"
#include "cli/LineupCommand.h"
#include "cli/PlayerCommands.h"
#include "cli/PortsCommand.h"
#include "cli/ScheduleCommands.h"
#include "cli/ServiceCommands.h"
#include "link/ProgramVersion.h"
#include "platform/ProgramArguments.h"
#include "platform/Utf8Path.h"

namespace {

// A day: a wait longer than that is a mistyped number, not a plan.
constexpr int kLongestWaitSeconds = 24 * 60 * 60;

// Digits only: the number parser alone would also take " 5" and "0x10".
const CLI::Validator kPlainDecimal(
    [](const std::string& text) {
      // An empty text is refused too. Digits only means "0x10", "+5" and " 5" get this message
      // instead of being read as numbers.
      const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                       [](char c) { return c >= '0' && c <= '9'; });
      // An empty string tells the option parser the text is accepted; any other string is shown as
      // the error.
      return digits ? std::string() : "\"" + text + "\" is not a whole number of seconds";
    },
    "SECONDS");

// Each command runs from its callback and leaves its exit code here.
struct Commands {
  // Options bind to these members, and the callbacks read them. file, folder, force and json are
  // shared by several subcommands, and exactly one subcommand is required at each level, so only
  // one of them fills a member in a run.
  CliContext context;
  // main returns this as the exit code; the callback that runs overwrites it.
  int result = kExitDone;
  bool all = false;
  bool json = false;
  std::string file;
  std::string otherFile;
  // Stays empty unless --model is given. It is shared by check and config diff, and both are
  // range-checked to 0 to 255.
  std::optional<int> diffModel;
  std::optional<std::string> fieldsModel;
  int model = 0;
  std::vector<std::string> assignments;
  std::string when;
  bool now = false;
  std::string folder;
  bool force = false;
  bool noBackup = false;
  bool csv = false;
  // Filled field by field from the schedule add options.
  TypedScheduleEntry entry;
  std::vector<int> rows;

  // A box command runs on the one box found, or with --all on every box at once.
  void OnBoxes(const BoxCommand& command) {
    // Without --all the command runs once on context itself; with it, RunOnAllBoxes gets the same
    // command and the shared context.
    result = all ? RunOnAllBoxes(context, json, command) : command(context);
  }

  // Commands that ask no box, or one box for a comparison, have nothing to run on each box.
  bool RefusedWithAll(const std::string& name) {
    // This also sets the usage code, so a caller that gets true does nothing more.
    if (all) {
      PrintError("--all runs a command on every box; '" + name + "' does not ask the boxes");
      result = kExitUsage;
    }
    return all;
  }

  void Add(CLI::App& app) {
    // These flags sit on the top-level app. Several subcommands add --json or --raw again, bound
    // to the same members, so either position before or after the command name sets them.
    app.add_flag("--all", all, "run the command on every box found (or on each --port) at once");
    app.add_flag("--json", json, "print JSON (with --all: one object per box)");
    app.add_flag("--raw", context.raw, "print field values as the record's numbers");
    app.add_flag("--quiet", context.quiet, "no line saying what a change left on the box");
    // ports only opens the candidate paths and never connects to a box, so it runs on the shared
    // context and refuses --all.
    app.add_subcommand("ports", "list the candidate serial ports")->callback([this] {
      if (!RefusedWithAll("ports")) {
        result = RunPortsCommand(context);
      }
    });
    auto* identify = app.add_subcommand("identify", "find the box and print its versions");
    identify->add_flag("--json", json, "print JSON");
    identify->callback(
        [this] { OnBoxes([this](CliContext& box) { return RunIdentifyCommand(box, json); }); });
    AddConfig(app);
    auto* status = app.add_subcommand("status", "print the box's status");
    status->add_flag("--json", json, "print JSON");
    status->callback(
        [this] { OnBoxes([this](CliContext& box) { return RunStatusCommand(box, json); }); });
    // clock alone is a parse error, because its set subcommand is required.
    auto* clock = app.add_subcommand("clock", "the box's clock")->require_subcommand(1);
    auto* clockSet = clock->add_subcommand("set", "set the box's clock");
    auto* whenOption = clockSet->add_option("when", when, "\"YYYY-MM-DD HH:MM:SS\"");
    // --now and a typed time exclude each other. --now changes nothing by itself, because the
    // callback looks only at whether when was typed.
    clockSet->add_flag("--now", now, "the PC's local time (the default)")->excludes(whenOption);
    // An empty text typed is a clock typed wrong, not the PC's time asked for.
    clockSet->callback([this, whenOption] {
      // The choice goes by how often the positional was given, not by the content of when, because
      // an empty when looks the same unset and typed empty.
      const std::optional<std::string> typed =
          whenOption->count() > 0 ? std::optional(when) : std::nullopt;
      OnBoxes([this, typed](CliContext& box) { return RunClockSetCommand(box, typed); });
    });
    auto* firmware = app.add_subcommand("firmware", "image files")->require_subcommand(1);
    auto* list = firmware->add_subcommand("list", "list the image files of a folder");
    // Optional; left empty, ListFirmware lists the start folder's firmware folder instead.
    list->add_option("dir", folder, "folder (default: the start folder's firmware folder)");
    list->callback([this] {
      if (!RefusedWithAll("firmware list")) {
        result = ListFirmware();
      }
    });
    AddImages(app);
    AddSchedule(app);
    AddPlayer(app);
    AddPlan(app);
  }

  void AddPlan(CLI::App& app) {
    auto* check = app.add_subcommand("check", "check the signal plan of a file or of the box");
    // Left empty, or given as 'box', this checks the connected box, which can run on every box.
    // Any other text is read as a file path.
    check->add_option("source", file, "configuration file, or 'box' (the default)");
    check->add_option("--model", diffModel, "model code of the file's layout")
        ->check(CLI::Range(0, 255));
    check->add_flag("--json", json, "print JSON");
    check->callback([this] {
      if (file.empty() || file == "box") {
        OnBoxes([this](CliContext& box) { return RunCheckCommand(box, "", diffModel, json); });
      } else if (!RefusedWithAll("check FILE")) {
        result = RunCheckCommand(context, file, diffModel, json);
      }
    });
    auto* lineup = app.add_subcommand("lineup", "every box's channel and programs, and clashes");
    lineup->add_flag("--json", json, "print JSON");
    lineup->add_flag("--csv", csv, "print the rows as CSV (findings on stderr)");
    // lineup gets the --all flag itself instead of going through OnBoxes, and never refuses it.
    lineup->callback([this] { result = RunLineupCommand(context, all, json, csv); });
  }

  void AddImages(CLI::App& app) {
    auto* upgrade = app.add_subcommand("upgrade", "write newer hardware and firmware images");
    // folder is shared with firmware list and logs save; only the subcommand that runs reads it.
    upgrade->add_option("--firmware-dir", folder,
                        "folder of the images (default: the start "
                        "folder's firmware folder)");
    upgrade->add_flag("--force", force, "write the newest image even when it is not newer");
    upgrade->add_flag("--no-backup", noBackup,
                      "write without saving the box's configuration first");
    upgrade->callback([this] {
      OnBoxes([this](CliContext& box) { return RunUpgradeCommand(box, folder, force, noBackup); });
    });
    auto* logo = app.add_subcommand("logo", "the box's logo")->require_subcommand(1);
    auto* upload = logo->add_subcommand("upload", "write a logo file into the box");
    // Required, so the callback never sees an empty file name.
    upload->add_option("file", file, "logo file (.dg1)")->required();
    upload->callback(
        [this] { OnBoxes([this](CliContext& box) { return RunLogoUploadCommand(box, file); }); });
  }

  void AddSchedule(CLI::App& app) {
    auto* schedule =
        app.add_subcommand("schedule", "the play/record schedule")->require_subcommand(1);
    auto* list = schedule->add_subcommand("list", "list the entries, numbered from 1");
    list->add_flag("--json", json, "print JSON");
    list->callback(
        [this] { OnBoxes([this](CliContext& box) { return RunScheduleListCommand(box, json); }); });
    auto* add = schedule->add_subcommand("add", "add an entry, write, read back");
    // action and file are positional, in this order, before the --from and --to options.
    add->add_option("action", entry.action, "play or record (or Play, Rec)")->required();
    add->add_option("file", entry.file, "the file to play or record")->required();
    add->add_option("--from", entry.from, "start, \"YYYY-MM-DD HH:MM\"")->required();
    add->add_option("--to", entry.to, "end, \"YYYY-MM-DD HH:MM\"")->required();
    // Left empty, RunScheduleAddCommand uses every day.
    add->add_option("--days", entry.days,
                    "weekdays as listed, e.g. M-W---S, or Mon,Wed,Sun (default every day)");
    add->add_flag("--json", json, "print JSON");
    add->callback([this] {
      OnBoxes([this](CliContext& box) { return RunScheduleAddCommand(box, entry, json); });
    });
    auto* del = schedule->add_subcommand("delete", "delete entries by row, write, read back");
    // Takes one or more numbers. They are checked against the box's row count only inside the
    // edit, where a bad one writes nothing.
    del->add_option("rows", rows, "row numbers as 'schedule list' shows them")->required();
    del->add_flag("--json", json, "print JSON");
    del->callback([this] {
      OnBoxes([this](CliContext& box) { return RunScheduleDeleteCommand(box, rows, json); });
    });
  }

  void AddPlayer(CLI::App& app) {
    auto* play = app.add_subcommand("play", "play a file from the box's USB storage");
    // Optional; an empty file leaves the box's play file as it is and sends only the action.
    play->add_option("file", file, "the file to play (default: the box's play file)");
    play->add_flag("--force", force, "play the file even when the box does not list it");
    play->callback([this] {
      OnBoxes([this](CliContext& box) { return RunPlayerCommand(box, kPlayAction, file, force); });
    });
    app.add_subcommand("record", "record to the box's USB storage")->callback([this] {
      // record and stop pass no file and no force, so they never write a play file.
      OnBoxes([this](CliContext& box) { return RunPlayerCommand(box, kRecordAction, "", false); });
    });
    app.add_subcommand("stop", "stop playing or recording")->callback([this] {
      OnBoxes([this](CliContext& box) { return RunPlayerCommand(box, kStopAction, "", false); });
    });
    AddBoxServices(app);
  }

  void AddBoxServices(CLI::App& app) {
    app.add_subcommand("edid", "ask the box to program its HDMI EDID")->callback([this] {
      OnBoxes([this](CliContext& box) { return RunEdidCommand(box); });
    });
    auto* logs = app.add_subcommand("logs", "the box's logs")->require_subcommand(1);
    auto* save = logs->add_subcommand("save", "copy the box's logs into one file, print its path");
    // Optional; an empty folder is left to RunLogsSaveCommand to choose.
    save->add_option("dir", folder, "folder (default: the configurator's log folder)");
    save->add_flag("--json", json, "print JSON");
    save->callback([this] {
      OnBoxes([this](CliContext& box) { return RunLogsSaveCommand(box, folder, json); });
    });
  }

  // Without a folder the one the configurator would use is listed, and named first so the
  // user knows where to drop images.
  int ListFirmware() {
    if (!folder.empty()) {
      return RunFirmwareListCommand(folder);
    }
    std::string startFolder;
    std::string error;
    // When no start folder can be chosen, its reason is printed and the listing ends with the
    // usage code.
    if (!ChooseStartFolder(context.startFolder, startFolder, error)) {
      PrintError(error);
      return kExitUsage;
    }
    // Joins "firmware" onto the start folder as a path, then turns it back into UTF-8 text for
    // printing and listing.
    const std::string firmwareFolder = PathToUtf8(PathFromUtf8(startFolder) / "firmware");
    Out() << "firmware folder: " << firmwareFolder << std::endl;
    return RunFirmwareListCommand(firmwareFolder);
  }

  void AddConfig(CLI::App& app) {
    auto* config = app.add_subcommand("config", "the box's configuration")->require_subcommand(1);
    AddConfigFields(*config);
    auto* get = config->add_subcommand("get", "read the configuration");
    get->add_option("-o,--output", file, "write the raw record to this file");
    get->add_flag("--json", json, "print JSON");
    get->callback(
        [this] { OnBoxes([this](CliContext& box) { return RunConfigGet(box, file, json); }); });
    auto* decode = config->add_subcommand("decode", "print a configuration file");
    decode->add_option("file", file, "configuration file")->required();
    // Required and range-checked, since decode reads a file with no box to take the layout's model
    // from.
    decode->add_option("--model", model, "model code of the file's layout")
        ->required()
        ->check(CLI::Range(0, 255));
    decode->add_flag("--json", json, "print JSON");
    decode->callback([this] {
      if (!RefusedWithAll("config decode")) {
        result = RunConfigDecode(file, model, json, context.raw);
      }
    });
    auto* diff = config->add_subcommand("diff", "compare two configurations field by field");
    diff->add_option("a", file, "configuration file, or 'box' for the connected box's")->required();
    diff->add_option("b", otherFile, "configuration file, or 'box'")->required();
    // Optional and range-checked like decode's, but not required.
    diff->add_option("--model", diffModel, "model code of the layout (default: A's model)")
        ->check(CLI::Range(0, 255));
    diff->add_flag("--json", json, "print JSON: a list of {field, a, b}");
    diff->callback([this] {
      if (!RefusedWithAll("config diff")) {
        result = RunConfigDiff(context, file, otherFile, diffModel, json);
      }
    });
    auto* set = config->add_subcommand("set", "change fields, write, read back");
    set->add_option("assignments", assignments, "NAME=VALUE ...")->required();
    set->add_flag("--json", json, "print JSON");
    // force is shared with put, upgrade and play; only the subcommand that runs reads it.
    set->add_flag("--force", force, "write schedule entries the schedule editor would refuse");
    set->add_flag("--strict", context.strictPlan, "refuse to write a signal plan with an error");
    set->callback([this] {
      OnBoxes([this](CliContext& box) { return RunConfigSet(box, assignments, force, json); });
    });
    auto* put = config->add_subcommand("put", "write a configuration file to the box");
    put->add_option("file", file, "configuration file")->required();
    put->add_flag("--force", force, "write a file whose values the settings page would refuse");
    put->add_flag("--strict", context.strictPlan, "refuse to write a signal plan with an error");
    put->callback(
        [this] { OnBoxes([this](CliContext& box) { return RunConfigPut(box, file, force); }); });
    // Each of these five subcommands also takes --raw after its own name, bound to the same
    // context.raw as the top-level flag.
    for (auto* printing : {get, decode, diff, set, put}) {
      printing->add_flag("--raw", context.raw, "print field values as the record's numbers");
    }
  }

  void AddConfigFields(CLI::App& config) {
    auto* fields = config.add_subcommand("fields", "list the fields, their values and captions");
    // Kept as text so that it can hold 'box' as well as a number; RunConfigFieldsCommand decides
    // between them.
    fields->add_option("--model", fieldsModel, "a model code, or 'box' for the connected box's");
    fields->add_flag("--json", json, "print JSON");
    fields->callback([this] {
      if (!RefusedWithAll("config fields")) {
        result = RunConfigFieldsCommand(context, fieldsModel, json);
      }
    });
  }
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Velmora command-line tool: find, identify and configure a box"};
  // Exactly one top-level command is required; none at all is a parse error and exits with the
  // usage code.
  app.require_subcommand(1);
  app.set_version_flag("--version", "velmora-cli " + ProgramVersionText());
  Commands commands;
  app.add_option("--port", commands.context.ports, "use only this serial port (repeatable)");
  // Whole seconds from 1 up to a day. kPlainDecimal refuses signs, spaces and hex, and the range
  // check refuses 0 and anything longer than a day.
  app.add_option("--wait", commands.context.waitSeconds,
                 "wait up to SECONDS for a box to appear before the command gives up")
      ->type_name("SECONDS")
      ->check(kPlainDecimal)
      ->check(CLI::Range(1, kLongestWaitSeconds));
  app.add_flag("--trace", commands.context.trace, "print every frame in hex on stderr");
  app.add_option("--folder", commands.context.startFolder,
                 "the folder holding firmware/, logos/ and config/");
  // Every callback captures this, so commands must live until parse returns; it stays in scope
  // until main ends.
  commands.Add(app);
  // The pointers borrow from arguments, which stays alive through parse because both live until
  // main returns.
  const std::vector<std::string> arguments = ProgramArguments(argc, argv);
  std::vector<const char*> pointers;
  for (const auto& argument : arguments) {
    pointers.push_back(argument.c_str());
  }
  try {
    // The chosen command's callback runs inside parse, so result is already set when parse
    // returns.
    app.parse(static_cast<int>(pointers.size()), pointers.data());
  } catch (const CLI::ParseError& e) {
    // Help and version end with 0 and their text; a real parse error with the usage code.
    return app.exit(e) == 0 ? kExitDone : kExitUsage;
  }
  // The exit code left by the command that ran.
  return commands.result;
}
