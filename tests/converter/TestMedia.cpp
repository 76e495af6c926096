/*
 * Makes test media with ffmpeg's built-in lavfi sources and reads it back with ffprobe. Each runs
 * through RunCommand, which hands the line to sh with popen and collects standard output and the
 * exit status.
 */
#include "TestMedia.h"

#include <stdio.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

#include "converter/ShellQuote.h"

bool MakeClip(const std::string& path, int seconds) {
  const std::string length = std::to_string(seconds);
  // Both sources are limited to the length, and -t caps the output as well. The -y flag overwrites
  // an existing file.
  const std::string command = "ffmpeg -v error -f lavfi -i testsrc=duration=" + length +
                              ":size=160x120:rate=10 -f lavfi -i sine=duration=" + length + " -t " +
                              length + " -y " + QuoteForShell(path);
  return RunCommand(command).status == 0;
}

bool MakeTone(const std::string& path, int seconds) {
  return RunCommand("ffmpeg -v error -f lavfi -i sine -t " + std::to_string(seconds) + " -y " +
                    QuoteForShell(path))
             .status == 0;
}

MediaFacts Probe(const std::string& path) {
  // The default writer prints one key=value per line. The loop relies on codec_name coming before
  // codec_type within each stream, so the codec it remembered is assigned once the type is known.
  const CommandResult result = RunCommand(
      "ffprobe -v error -show_entries format=format_name,duration:stream=codec_type,codec_name "
      "-of default=noprint_wrappers=1 " +
      QuoteForShell(path));
  MediaFacts facts;
  std::istringstream lines(result.output);
  std::string line;
  std::string codec;
  while (std::getline(lines, line)) {
    const size_t equals = line.find('=');
    const std::string key = line.substr(0, equals);
    // A line without '=' gives an empty value.
    const std::string value = equals == std::string::npos ? "" : line.substr(equals + 1);
    if (key == "codec_name") {
      codec = value;
    } else if (key == "codec_type" && value == "video") {
      facts.videoCodec = codec;
    } else if (key == "codec_type" && value == "audio") {
      facts.audioCodec = codec;
    } else if (key == "format_name") {
      facts.container = value;
    } else if (key == "duration") {
      // atof gives 0 for a duration it cannot read as a number.
      facts.seconds = std::atof(value.c_str());
    }
  }
  return facts;
}

CommandResult RunCommand(const std::string& commandLine) {
  CommandResult result;
  FILE* pipe = popen(commandLine.c_str(), "r");
  if (pipe == nullptr) {
    // When popen fails, the status stays -1 and the output stays empty.
    return result;
  }
  char buffer[512];
  size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    result.output.append(buffer, n);
  }
  const int status = pclose(pipe);
  // The exit code is used only on a normal exit. A command ended by a signal gives -1.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}
