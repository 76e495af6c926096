#include "converter/CommandLineForm.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <vector>

#include "converter/BitRate.h"
#include "converter/CommandLineJob.h"
#include "converter/FfmpegLookup.h"
#include "converter/FormCheck.h"
#include "converter/NorvaneVersion.h"
#include "converter/StartFolder.h"

namespace {

constexpr int kUsageError = 2;

}  // namespace

int RunCommandLineForm(int argc, char** argv) {
  CLI::App app("Converts a video file into an MPEG transport stream with ffmpeg.", "norvane");
  app.set_version_flag("--version", "norvane " + std::to_string(kNorvaneMajorVersion) + "." +
                                        std::to_string(kNorvaneMinorVersion));
  JobRequest request;
  request.bitRate = BitRateTable[0];
  app.add_option("--source", request.source, "the video file to convert")->required();
  app.add_option("--destination", request.destination, "the transport-stream file to write")
      ->required()
      ->check([](const std::string& destination) {
        return EndsWithTs(destination) ? std::string() : "must end in .ts";
      });
  app.add_option("--bitrate", request.bitRate, "video bit rate and multiplex rate in kb/s")
      ->check(CLI::IsMember(std::vector<int>(BitRateTable.begin(), BitRateTable.end())));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : kUsageError;
  }
  if (request.source.empty()) {
    std::cerr << "--source: must not be empty\n";
    return kUsageError;
  }
  request.startDir = CurrentStartFolder();
  request.searchPath = SearchPathOfEnvironment();
  return RunCommandLineJob(request, std::cout);
}
