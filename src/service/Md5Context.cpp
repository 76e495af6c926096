/*
 * Computes MD5 in pieces. Update gathers bytes in m_block until a 64-byte block is whole and hands
 * each block to ProcessBlock, which folds it into the four state words in 64 steps. Finish sends
 * the padding and the bit length through Update itself, so the last blocks take the same path, and
 * then writes the state out. m_bitCount both counts the message and tells where in m_block the
 * next byte goes. So Update may be called any number of times, and then Finish once.
 */
#include "service/Md5Context.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr size_t kBlockBytes = 64;

// Block words are assembled byte by byte, low byte first, so the result does not depend on the
// host's byte order.
uint32_t LoadLittleEndian(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// The four round functions. In F and G the two terms never share a bit, so adding them equals
// OR-ing them; the addition lets the compiler fold each term into the step's sum separately,
// which shortens the chain of dependent operations by about a tenth of the digest time.
inline uint32_t F(uint32_t x, uint32_t y, uint32_t z) {
  return (x & y) + (~x & z);
}
inline uint32_t G(uint32_t x, uint32_t y, uint32_t z) {
  return (x & z) + (y & ~z);
}
inline uint32_t H(uint32_t x, uint32_t y, uint32_t z) {
  return x ^ y ^ z;
}
inline uint32_t I(uint32_t x, uint32_t y, uint32_t z) {
  return y ^ (x | ~z);
}

// One MD5 step: it adds the round function of b, c and d, the message word and the constant to a,
// rotates the sum left and adds b. The callers rotate the roles of a, b, c and d from step to
// step, so each variable is rewritten once in every four steps.
template <uint32_t (*Round)(uint32_t, uint32_t, uint32_t)>
inline void Step(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t word, uint32_t constant,
                 int shift) {
  a = b + std::rotl(a + Round(b, c, d) + word + constant, shift);
}

}  // namespace

void Md5Context::Update(const uint8_t* data, size_t length) {
  // No bytes may come as no buffer at all (an empty vector's data), which memcpy must not see.
  if (length == 0) {
    return;
  }
  // The count of bytes already waiting in m_block. It is read before the count grows, so 70 bytes
  // fed earlier leave 6 here.
  size_t used = static_cast<size_t>(m_bitCount / 8 % kBlockBytes);
  m_bitCount += static_cast<uint64_t>(length) * 8;
  if (used > 0) {
    const size_t take = std::min(length, kBlockBytes - used);
    std::memcpy(m_block.data() + used, data, take);
    data += take;
    length -= take;
    used += take;
    if (used < kBlockBytes) {
      return;
    }
    // Only a block filled exactly is processed here. The loop below then takes whole blocks
    // straight from the caller's data without copying them.
    ProcessBlock(m_block.data());
  }
  for (; length >= kBlockBytes; data += kBlockBytes, length -= kBlockBytes) {
    ProcessBlock(data);
  }
  // The remainder, always under 64 bytes, waits in m_block for the next Update or for the padding.
  std::memcpy(m_block.data(), data, length);
}

Md5Context::Digest Md5Context::Finish() {
  const uint64_t messageBits = m_bitCount;
  // The length is captured before the padding's own Update adds to m_bitCount.
  const size_t used = static_cast<size_t>(messageBits / 8 % kBlockBytes);
  // 0x80, then zeros so that the 8-byte length ends a block.
  uint8_t padding[kBlockBytes + 8] = {0x80};
  // Padding ends 56 bytes into a block, so the length fills its last 8. With 20 bytes waiting, 36
  // bytes of padding and the length close one block. With 60 waiting, 60 bytes of padding carry
  // into a second block. padLength is always at least 1, so the 0x80 is never overwritten.
  const size_t padLength = (used < 56 ? 56 : 56 + kBlockBytes) - used;
  for (int i = 0; i < 8; ++i) {
    padding[padLength + i] = static_cast<uint8_t>(messageBits >> (8 * i));
  }
  Update(padding, padLength + 8);

  Digest digest;
  for (size_t i = 0; i < 16; ++i) {
    // Each state word is emitted low byte first, so state word 0 gives digest bytes 0 to 3.
    digest[i] = static_cast<uint8_t>(m_state[i / 4] >> (8 * (i % 4)));
  }
  return digest;
}

void Md5Context::ProcessBlock(const uint8_t* block) {
  uint32_t x[16];
  for (int i = 0; i < 16; ++i) {
    x[i] = LoadLittleEndian(block + 4 * i);
  }
  uint32_t a = m_state[0];
  uint32_t b = m_state[1];
  uint32_t c = m_state[2];
  uint32_t d = m_state[3];

  // The four rounds take the message words in different orders, with the shifts repeating in
  // groups of four.
  Step<F>(a, b, c, d, x[0], 0xd76aa478, 7);
  Step<F>(d, a, b, c, x[1], 0xe8c7b756, 12);
  Step<F>(c, d, a, b, x[2], 0x242070db, 17);
  Step<F>(b, c, d, a, x[3], 0xc1bdceee, 22);
  Step<F>(a, b, c, d, x[4], 0xf57c0faf, 7);
  Step<F>(d, a, b, c, x[5], 0x4787c62a, 12);
  Step<F>(c, d, a, b, x[6], 0xa8304613, 17);
  Step<F>(b, c, d, a, x[7], 0xfd469501, 22);
  Step<F>(a, b, c, d, x[8], 0x698098d8, 7);
  Step<F>(d, a, b, c, x[9], 0x8b44f7af, 12);
  Step<F>(c, d, a, b, x[10], 0xffff5bb1, 17);
  Step<F>(b, c, d, a, x[11], 0x895cd7be, 22);
  Step<F>(a, b, c, d, x[12], 0x6b901122, 7);
  Step<F>(d, a, b, c, x[13], 0xfd987193, 12);
  Step<F>(c, d, a, b, x[14], 0xa679438e, 17);
  Step<F>(b, c, d, a, x[15], 0x49b40821, 22);

  Step<G>(a, b, c, d, x[1], 0xf61e2562, 5);
  Step<G>(d, a, b, c, x[6], 0xc040b340, 9);
  Step<G>(c, d, a, b, x[11], 0x265e5a51, 14);
  Step<G>(b, c, d, a, x[0], 0xe9b6c7aa, 20);
  Step<G>(a, b, c, d, x[5], 0xd62f105d, 5);
  Step<G>(d, a, b, c, x[10], 0x02441453, 9);
  Step<G>(c, d, a, b, x[15], 0xd8a1e681, 14);
  Step<G>(b, c, d, a, x[4], 0xe7d3fbc8, 20);
  Step<G>(a, b, c, d, x[9], 0x21e1cde6, 5);
  Step<G>(d, a, b, c, x[14], 0xc33707d6, 9);
  Step<G>(c, d, a, b, x[3], 0xf4d50d87, 14);
  Step<G>(b, c, d, a, x[8], 0x455a14ed, 20);
  Step<G>(a, b, c, d, x[13], 0xa9e3e905, 5);
  Step<G>(d, a, b, c, x[2], 0xfcefa3f8, 9);
  Step<G>(c, d, a, b, x[7], 0x676f02d9, 14);
  Step<G>(b, c, d, a, x[12], 0x8d2a4c8a, 20);

  Step<H>(a, b, c, d, x[5], 0xfffa3942, 4);
  Step<H>(d, a, b, c, x[8], 0x8771f681, 11);
  Step<H>(c, d, a, b, x[11], 0x6d9d6122, 16);
  Step<H>(b, c, d, a, x[14], 0xfde5380c, 23);
  Step<H>(a, b, c, d, x[1], 0xa4beea44, 4);
  Step<H>(d, a, b, c, x[4], 0x4bdecfa9, 11);
  Step<H>(c, d, a, b, x[7], 0xf6bb4b60, 16);
  Step<H>(b, c, d, a, x[10], 0xbebfbc70, 23);
  Step<H>(a, b, c, d, x[13], 0x289b7ec6, 4);
  Step<H>(d, a, b, c, x[0], 0xeaa127fa, 11);
  Step<H>(c, d, a, b, x[3], 0xd4ef3085, 16);
  Step<H>(b, c, d, a, x[6], 0x04881d05, 23);
  Step<H>(a, b, c, d, x[9], 0xd9d4d039, 4);
  Step<H>(d, a, b, c, x[12], 0xe6db99e5, 11);
  Step<H>(c, d, a, b, x[15], 0x1fa27cf8, 16);
  Step<H>(b, c, d, a, x[2], 0xc4ac5665, 23);

  Step<I>(a, b, c, d, x[0], 0xf4292244, 6);
  Step<I>(d, a, b, c, x[7], 0x432aff97, 10);
  Step<I>(c, d, a, b, x[14], 0xab9423a7, 15);
  Step<I>(b, c, d, a, x[5], 0xfc93a039, 21);
  Step<I>(a, b, c, d, x[12], 0x655b59c3, 6);
  Step<I>(d, a, b, c, x[3], 0x8f0ccc92, 10);
  Step<I>(c, d, a, b, x[10], 0xffeff47d, 15);
  Step<I>(b, c, d, a, x[1], 0x85845dd1, 21);
  Step<I>(a, b, c, d, x[8], 0x6fa87e4f, 6);
  Step<I>(d, a, b, c, x[15], 0xfe2ce6e0, 10);
  Step<I>(c, d, a, b, x[6], 0xa3014314, 15);
  Step<I>(b, c, d, a, x[13], 0x4e0811a1, 21);
  Step<I>(a, b, c, d, x[4], 0xf7537e82, 6);
  Step<I>(d, a, b, c, x[11], 0xbd3af235, 10);
  Step<I>(c, d, a, b, x[2], 0x2ad7d2bb, 15);
  Step<I>(b, c, d, a, x[9], 0xeb86d391, 21);

  // The working values are added to the state rather than replacing it, so every block builds on
  // the ones before it.
  m_state[0] += a;
  m_state[1] += b;
  m_state[2] += c;
  m_state[3] += d;
}
