/*
 * Builds the batch form of the converter. It parses the options with CLI11 into a JobRequest, then
 * fills in the start folder and search path, checks the destination before anything runs, and
 * passes the job to RunCommandLineJob, whose status becomes the exit code. Bad options, an empty
 * source and a destination refusal all end with exit code 2, and no job is started for them.
 */
#include "converter/CommandLineForm.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <vector>

#include "converter/BitRate.h"
#include "converter/CommandLineJob.h"
#include "converter/DestinationCheck.h"
#include "converter/FfmpegLookup.h"
#include "converter/FormCheck.h"
#include "converter/NorvaneVersion.h"
#include "converter/StartFolder.h"
#include "platform/ProgramArguments.h"

namespace {

constexpr int kUsageError = 2;
// Followed by the destination.
constexpr const char* kDestinationTakenWithoutOverwrite =
    "The destination exists already; give --overwrite to replace it: ";

// Why the destination refuses the job, empty when it takes it.
std::string DestinationRefusal(const JobRequest& request, bool overwrite) {
  // The destination is resolved against request.startDir, so startDir must be set before this is
  // called.
  const JobPlace place = ResolveJobPlace(request.source, request.destination, request.startDir);
  const DestinationState state = CheckDestination(request.source, place);
  // The window asks before replacing a destination that is Taken; here only --overwrite allows it.
  // Other states go on to RefusalMessage, which returns empty for Free and Taken.
  if (state == DestinationState::Taken && !overwrite) {
    return kDestinationTakenWithoutOverwrite + place.destination;
  }
  return RefusalMessage(state, place);
}

}  // namespace

int RunCommandLineForm(int argc, char** argv) {
  CLI::App app("Converts a video file into an MPEG transport stream with ffmpeg.", "norvane");
  app.set_version_flag("--version", "norvane " + NorvaneVersionText());
  JobRequest request;
  // This is the value kept when --bitrate is not given: the first table entry, 2500.
  request.bitRate = BitRateTable[0];
  app.add_option("--source", request.source, "the video file to convert")->required();
  app.add_option("--destination", request.destination, "the transport-stream file to write")
      ->required()
      ->check([](const std::string& destination) {
        // CLI11 treats an empty string from a check as a pass; any other text becomes the error.
        return EndsWithTs(destination) ? std::string() : "must end in .ts";
      });
  app.add_option("--bitrate", request.bitRate, "video bit rate and multiplex rate in kb/s")
      ->check(CLI::IsMember(std::vector<int>(BitRateTable.begin(), BitRateTable.end())));
  bool overwrite = false;
  app.add_flag("--overwrite", overwrite, "replace a destination that exists already");
  const std::vector<std::string> arguments = ProgramArguments(argc, argv);
  // The pointers borrow from arguments, which stays alive through the parse below.
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) {
    pointers.push_back(argument.c_str());
  }
  try {
    app.parse(static_cast<int>(pointers.size()), pointers.data());
  } catch (const CLI::ParseError& error) {
    // For --help and --version, app.exit prints the text and returns 0; every other parse error is
    // reported with 2 rather than CLI11's own code.
    return app.exit(error) == 0 ? 0 : kUsageError;
  }
  // required() only demands that the option is present, so --source "" passes parsing and is
  // refused here.
  if (request.source.empty()) {
    std::cerr << "--source: must not be empty\n";
    return kUsageError;
  }
  // These are filled only after parsing succeeds, and DestinationRefusal and the job depend on
  // them.
  request.startDir = CurrentStartFolder();
  request.searchPath = SearchPathOfEnvironment();
  if (const std::string refusal = DestinationRefusal(request, overwrite); !refusal.empty()) {
    std::cerr << "norvane: " << refusal << "\n";
    return kUsageError;
  }
  // RunCommandLineJob's status is returned unchanged as the exit code.
  return RunCommandLineJob(request, std::cout);
}
