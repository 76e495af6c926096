#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The requests a simulated box received, one line each: the command code in hex, then the
// payload bytes ("50 41 42 ...", "70").
std::vector<std::string> ReadTranscript(const std::filesystem::path& path);

// The command codes alone, in order ("10", "50", "70").
std::vector<std::string> TranscriptCodes(const std::filesystem::path& path);
std::vector<std::string> TranscriptCodes(const std::vector<std::string>& lines);

// The transcript once it holds at least `count` requests, or after five seconds. A box that
// does not answer records its last request on its own time, which may come after the program
// that sent it has gone on or ended.
std::vector<std::string> ReadTranscriptOnceItHolds(const std::filesystem::path& path, size_t count);

// The payload bytes of one transcript line, without its command code.
std::vector<uint8_t> TranscriptPayload(const std::string& line);
