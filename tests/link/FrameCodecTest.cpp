#include "link/FrameCodec.h"

#include <gtest/gtest.h>

#include "support/Hex.h"

namespace {

struct WireCase {
  const char* why;
  uint8_t code;
  std::vector<uint8_t> payload;
  std::vector<uint8_t> wire;
};

std::vector<uint8_t> Filled(size_t n, uint8_t value) {
  return std::vector<uint8_t>(n, value);
}

std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Requests and replies use one layout; the receiver only differs in which headers it takes.
const WireCase kFrames[] = {
    {"identify", 0x10, {}, Hex("02 10 10")},
    {"restart", 0x20, {}, Hex("02 20 20")},
    {"player action play", 0x30, Hex("01"), Hex("02 31 01 30")},
    {"payload 02 doubled", 0xB0, Hex("02"), Hex("02 B1 02 02 B3")},
    {"select area 620", 0xB0, Hex("00 6C 02"), Hex("02 B3 00 6C 02 02 DD")},
    {"box file open for reading", 0xA0, Hex("01 61 00"), Hex("02 A3 01 61 00 C3")},
    {"set clock", 0xD0, Hex("00 E8 07 01 02 0C 1E 00"),
     Hex("02 D4 08 00 E8 07 01 02 02 0C 1E 00 22")},
    {"shell command sync", 0x80, Hex("73 79 6E 63 00"), Hex("02 84 05 73 79 6E 63 00 86")},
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

TEST(FrameCodecTest, EncodesEveryWorkedFrame) {
  for (const auto& c : kFrames) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(EncodeFrame(c.code, c.payload), c.wire);
  }
}

TEST(FrameCodecTest, DecodesEveryWorkedFrame) {
  for (const auto& c : kFrames) {
    SCOPED_TRACE(c.why);
    std::vector<uint8_t> payload(4096);
    const auto accept =
        c.code >= 0xE0 ? FrameReceiver::Accept::Replies : FrameReceiver::Accept::Requests;
    FrameReceiver receiver(accept, payload.data(), payload.size());
    int ends = 0;
    for (size_t i = 0; i < c.wire.size(); ++i) {
      if (receiver.Feed(c.wire[i])) {
        ++ends;
        EXPECT_EQ(i, c.wire.size() - 1) << "frame ended early";
      }
    }
    ASSERT_EQ(ends, 1);
    EXPECT_TRUE(receiver.Ok());
    EXPECT_EQ(receiver.Status(), c.code);
    ASSERT_EQ(receiver.Length(), static_cast<int32_t>(c.payload.size()));
    EXPECT_TRUE(std::equal(c.payload.begin(), c.payload.end(), payload.begin()));
  }
}

TEST(FrameCodecTest, FourHeaderFormsByLength) {
  const struct {
    size_t n;
    std::vector<uint8_t> head;
  } kForms[] = {
      {3, Hex("02 33")}, {4, Hex("02 34 04")}, {255, Hex("02 34 FF")}, {256, Hex("02 38 01 00")}};
  for (const auto& form : kForms) {
    SCOPED_TRACE(form.n);
    const auto wire = EncodeFrame(0x30, Filled(form.n, 0x11));
    EXPECT_TRUE(std::equal(form.head.begin(), form.head.end(), wire.begin()));
  }
}

TEST(FrameCodecTest, ReceiverAddsLowBitsToLongLengths) {
  // A sender never sets bits 0 and 1 in the long forms, but the reader adds them.
  std::vector<uint8_t> payload(16);
  FrameReceiver receiver(FrameReceiver::Accept::Replies, payload.data(), payload.size());
  const auto wire = Hex("02 F5 01 AA BB E5");  // length 1 + 1
  bool ended = false;
  for (uint8_t b : wire) {
    ended = receiver.Feed(b);
  }
  EXPECT_TRUE(ended);
  EXPECT_TRUE(receiver.Ok());
  EXPECT_EQ(receiver.Length(), 2);
}

TEST(FrameCodecTest, DeclaredLengthBeyondBufferIsDroppedAsNoise) {
  std::vector<uint8_t> storage(8 + 16, 0xCC);
  uint8_t* payload = storage.data() + 8;  // guard bytes on both sides
  FrameReceiver receiver(FrameReceiver::Accept::Replies, payload, 8);
  auto wire = Concat(Hex("02 F4 09"), Filled(9, 0x55));
  wire.push_back(0xF4 ^ 0x09 ^ 0x55);
  bool ended = false;
  for (uint8_t b : wire) {
    ended = ended || receiver.Feed(b);
  }
  EXPECT_FALSE(ended);
  EXPECT_EQ(receiver.Length(), 0);
  for (size_t i = 0; i < storage.size(); ++i) {
    if (i < 8 || i >= 16) {
      EXPECT_EQ(storage[i], 0xCC) << "byte " << i << " written outside the buffer";
    }
  }
}

}  // namespace
