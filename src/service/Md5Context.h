#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The MD5 message digest of RFC 1321, fed in pieces of any size. Used by Md5OfFile; kept
// separate so the block arithmetic can be checked against data held in memory.
class Md5Context {
 public:
  using Digest = std::array<uint8_t, 16>;

  void Update(const uint8_t* data, size_t length);
  // Pads the message and gives the digest bytes in order. The context is spent afterwards.
  Digest Finish();

 private:
  void ProcessBlock(const uint8_t* block);

  std::array<uint32_t, 4> m_state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
  uint64_t m_bitCount = 0;
  std::array<uint8_t, 64> m_block = {};
};
