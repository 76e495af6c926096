/*
 * Reads a simulated box's transcript file line by line. Each line splits into a two-character
 * command code and hex payload bytes. A polling read waits for a box that records its requests
 * late.
 */
#include "support/Transcript.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

std::vector<std::string> ReadTranscript(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  // A missing or unreadable file gives an empty list, not an error.
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> TranscriptCodes(const std::filesystem::path& path) {
  return TranscriptCodes(ReadTranscript(path));
}

std::vector<std::string> TranscriptCodes(const std::vector<std::string>& lines) {
  std::vector<std::string> codes;
  for (const std::string& line : lines) {
    // A line shorter than two characters gives what it has, and an empty line gives an empty code.
    codes.push_back(line.substr(0, 2));
  }
  return codes;
}

std::vector<std::string> ReadTranscriptOnceItHolds(const std::filesystem::path& path,
                                                   size_t count) {
  // Rereads every 10 ms until count lines appear or five seconds pass; the last read is returned
  // either way, so callers must check its size.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  std::vector<std::string> lines = ReadTranscript(path);
  while (lines.size() < count && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    lines = ReadTranscript(path);
  }
  return lines;
}

std::vector<uint8_t> TranscriptPayload(const std::string& line) {
  // substr(2) drops the code and throws on a line shorter than two characters; "50 41 42" gives
  // {0x41, 0x42}, and parsing stops at the first field that is not hex.
  std::istringstream in(line.substr(2));
  std::vector<uint8_t> bytes;
  for (unsigned byte = 0; in >> std::hex >> byte;) {
    bytes.push_back(static_cast<uint8_t>(byte));
  }
  return bytes;
}
