#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The bytes of a hex fixture file: two-digit hex bytes separated by white space, anything
// from '#' to the end of a line explaining them. A token that is not one byte fails the test
// where it stands instead of shifting every field after it.
inline std::vector<uint8_t> ReadHexFixture(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << "cannot open " << path;
  std::vector<uint8_t> bytes;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::istringstream tokens(line.substr(0, line.find('#')));
    std::string token;
    while (tokens >> token) {
      const bool isByte = token.size() == 2 &&
                          std::isxdigit(static_cast<unsigned char>(token[0])) &&
                          std::isxdigit(static_cast<unsigned char>(token[1]));
      if (!isByte) {
        ADD_FAILURE() << path << ":" << number << ": not a hex byte: " << token;
        continue;
      }
      bytes.push_back(static_cast<uint8_t>(std::stoul(token, nullptr, 16)));
    }
  }
  return bytes;
}
