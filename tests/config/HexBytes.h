#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// "52 00 01" -> {0x52, 0x00, 0x01}; spaces are ignored, so fixtures can be grouped by field.
inline std::vector<uint8_t> HexBytes(std::string_view hex) {
  auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  std::vector<uint8_t> bytes;
  int pending = -1;
  for (char c : hex) {
    if (c == ' ') {
      continue;
    }
    if (pending < 0) {
      pending = digit(c);
    } else {
      bytes.push_back(static_cast<uint8_t>(pending * 16 + digit(c)));
      pending = -1;
    }
  }
  return bytes;
}
