// Input files of the command line that are not regular files of sensible size: each is
// refused at once with a message naming it, before any box is asked for.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>

#include "CliPrograms.h"
#include "record/ConfigRecord.h"
#include "record/FactoryConfig.h"
#include "support/SpecialFiles.h"
#include "support/TempFolder.h"
#include "support/Watchdog.h"

namespace {

constexpr auto kCommandLimit = std::chrono::seconds(60);

// How a command names a file it refuses, for each kind of refusal.
struct InputCommand {
  const char* why;
  std::function<std::vector<std::string>(const std::string& file)> args;
  std::function<std::string(const std::string& file, SpecialFileKind kind)> message;
};

std::string PutMessage(const std::string& file, SpecialFileKind kind) {
  switch (kind) {
    case SpecialFileKind::kNotRegular:
      return "cannot read " + file + ": not a regular file (a folder, FIFO or device)\n";
    case SpecialFileKind::kMissing:
      return "cannot read " + file + "\n";
    case SpecialFileKind::kHuge:
      return file + " holds more than 500 bytes; a configuration file holds at most 500\n";
  }
  return "";
}

std::string DiffMessage(const std::string& file, SpecialFileKind kind) {
  switch (kind) {
    case SpecialFileKind::kNotRegular:
      return file + ": not a regular file (a folder, FIFO or device)\n";
    case SpecialFileKind::kMissing:
      return file + ": Config. read error\n";
    case SpecialFileKind::kHuge:
      return file + ": Config. file too long\n";
  }
  return "";
}

TEST(CliSpecialInputTest, SpecialFilesAreRefusedAtOnceByEveryCommandThatReadsOne) {
  TempFolder folder;
  const std::vector<uint8_t> record = EncodeConfigRecord(FactoryConfig(131), 131);
  const std::string good = folder.WriteFile("good.itc", std::string(record.begin(), record.end()));
  // No box is behind this port: a file read past would end in "no box found" (exit 3).
  const std::string noPort = (folder.Path() / "no-port").string();
  const InputCommand kCommands[] = {
      {"config put",
       [&](const std::string& f) {
         return std::vector<std::string>{"--port", noPort, "config", "put", f, "--force"};
       },
       PutMessage},
      {"config decode",
       [](const std::string& f) {
         return std::vector<std::string>{"config", "decode", f, "--model", "131"};
       },
       PutMessage},
      {"config diff, first",
       [&](const std::string& f) {
         return std::vector<std::string>{"config", "diff", f, good};
       },
       DiffMessage},
      {"config diff, second",
       [&](const std::string& f) {
         return std::vector<std::string>{"config", "diff", good, f};
       },
       DiffMessage},
  };
  for (const SpecialFile& file : MakeSpecialFiles(folder)) {
    for (const InputCommand& command : kCommands) {
      SCOPED_TRACE(file.why + " to " + command.why);
      const std::string path = file.path.string();
      const CommandResult r =
          ReturnsWithin(kCommandLimit, command.why, [&] { return Cli(command.args(path)); });
      EXPECT_EQ(r.exitCode, 2) << r.err;
      EXPECT_EQ(r.err, "velmora-cli: " + command.message(path, file.kind));
      EXPECT_EQ(r.out, "");
    }
  }
}

// Each special file named as the newest image of a firmware folder: upgrade refuses the
// folder at once with the entry's name, before any box is asked for (the port leads nowhere,
// which would otherwise end in exit 3); firmware list reads it no more than upgrade does.
TEST(CliSpecialInputTest, SpecialFileNamedAsAnImageIsRefusedBeforeAnyBoxIsAsked) {
  const std::string kImage = "PX-47_12_4267FC8D1F686C805196D298E5F9C733.bin";
  const size_t kinds = MakeSpecialFiles(TempFolder()).size();
  for (size_t k = 0; k < kinds; ++k) {
    TempFolder folder;
    const SpecialFile file = MakeSpecialFiles(folder)[k];
    SCOPED_TRACE(file.why);
    const std::filesystem::path firmware = folder.Path() / "firmware";
    folder.WriteFile("firmware/PX-47_11_4267FC8D1F686C805196D298E5F9C733.bin", "first image");
    PutSpecialFileAt(file, firmware / kImage);
    const std::vector<std::string> args = {"--port", (folder.Path() / "no-port").string(),
                                           "upgrade", "--firmware-dir", firmware.string()};
    const CommandResult r = ReturnsWithin(kCommandLimit, "upgrade", [&] { return Cli(args); });
    EXPECT_EQ(r.exitCode, 2) << r.err;
    const std::map<SpecialFileKind, std::string> kWhy = {
        {SpecialFileKind::kNotRegular,
         " is not a regular file (a folder, FIFO or device); it is not sent to the box.\n"},
        {SpecialFileKind::kMissing, " cannot be read.\n"},
        {SpecialFileKind::kHuge,
         " holds more than 16777216 bytes; an image holds at most 16 MiB and it is not sent to "
         "the box.\n"},
    };
    EXPECT_EQ(r.err, "velmora-cli: " + kImage + kWhy.at(file.kind));
    EXPECT_EQ(r.out, "");
    // The listing still shows the good image, and says what is wrong with the other entry.
    const CommandResult list = ReturnsWithin(kCommandLimit, "firmware list", [&] {
      return Cli({"firmware", "list", firmware.string()});
    });
    EXPECT_EQ(list.exitCode, 2);
    EXPECT_EQ(list.err, r.err);
    EXPECT_EQ(
        list.out,
        "PX-47_11_4267FC8D1F686C805196D298E5F9C733.bin  family PX-47  release 11  digest ok\n");
  }
}

}  // namespace
