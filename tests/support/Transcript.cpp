#include "support/Transcript.h"

#include <fstream>

std::vector<std::string> ReadTranscript(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> TranscriptCodes(const std::filesystem::path& path) {
  std::vector<std::string> codes;
  for (const std::string& line : ReadTranscript(path)) {
    codes.push_back(line.substr(0, 2));
  }
  return codes;
}
