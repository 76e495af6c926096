#pragma once

#include <string>

// Makes a clip of the given length with ffmpeg's own test sources (moving picture and a tone)
// at path. False when ffmpeg failed.
bool MakeClip(const std::string& path, int seconds);

// Makes a WAV file of a tone of the given length at path. At 0 seconds the file holds an audio
// stream without a single sample, from which ffmpeg encodes nothing and still ends with
// status 0. False when ffmpeg failed.
bool MakeTone(const std::string& path, int seconds);

// What ffprobe finds in a media file; empty texts when it could not read it.
struct MediaFacts {
  std::string container;
  std::string videoCodec;
  std::string audioCodec;
  double seconds = 0;
};
MediaFacts Probe(const std::string& path);

// Runs a command line with sh, returning its exit status and standard output.
struct CommandResult {
  int status = -1;
  std::string output;
};
CommandResult RunCommand(const std::string& commandLine);
