#pragma once

#include <cstdint>
#include <vector>

#include "support/Hex.h"

// Frames written out by hand from the wire format, for the codec and for what the link
// object puts on the line.
struct WireCase {
  const char* why;
  uint8_t code;
  std::vector<uint8_t> payload;
  std::vector<uint8_t> wire;
};

inline std::vector<uint8_t> Filled(size_t n, uint8_t value) {
  return std::vector<uint8_t>(n, value);
}

inline std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Requests and replies use one layout; the receiver only differs in which headers it takes.
inline const WireCase kFrames[] = {
    {"identify", 0x10, {}, Hex("02 10 10")},
    {"restart", 0x20, {}, Hex("02 20 20")},
    {"player action play", 0x30, Hex("01"), Hex("02 31 01 30")},
    {"payload 02 doubled", 0xB0, Hex("02"), Hex("02 B1 02 02 B3")},
    {"select area 620", 0xB0, Hex("00 6C 02"), Hex("02 B3 00 6C 02 02 DD")},
    {"box file open for reading", 0xA0, Hex("01 61 00"), Hex("02 A3 01 61 00 C3")},
    {"set clock", 0xD0, Hex("00 E8 07 01 02 0C 1E 00"),
     Hex("02 D4 08 00 E8 07 01 02 02 0C 1E 00 22")},
    {"shell command sync", 0x80, Hex("73 79 6E 63 00"), Hex("02 84 05 73 79 6E 63 00 86")},
    {"checksum 02 doubled", 0x30, Hex("33"), Hex("02 31 33 02 02")},
    {"accepted empty reply", 0xF0, {}, Hex("02 F0 F0")},
    {"refused empty reply", 0xE0, {}, Hex("02 E0 E0")},
    {"identify reply", 0xF0, Hex("8E 0C 00 05"), Hex("02 F4 04 8E 0C 00 05 77")},
    {"three bytes inline", 0x30, Hex("00 00 00"), Hex("02 33 00 00 00 33")},
    {"255 bytes: one length byte", 0x50, Filled(255, 0),
     Concat(Concat(Hex("02 54 FF"), Filled(255, 0)), Hex("AB"))},
    {"256 bytes: two length bytes", 0x50, Filled(256, 0),
     Concat(Concat(Hex("02 58 01 00"), Filled(256, 0)), Hex("59"))},
    {"length byte 02 doubled", 0x50, Filled(512, 0),
     Concat(Concat(Hex("02 58 02 02 00"), Filled(512, 0)), Hex("5A"))},
};

inline bool IsRequest(const WireCase& c) {
  return c.code < 0xE0;
}
