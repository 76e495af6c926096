/*
 * Checks `EncodeFrame` and `FrameReceiver` against the shared worked frames, both encoding and
 * decoding them byte by byte. It also pins the header form chosen for each payload length, how the
 * reader rebuilds long lengths, and that an overlong declared length is dropped without writing
 * outside the caller's buffer.
 */
#include "link/FrameCodec.h"

#include <gtest/gtest.h>

#include "WorkedFrames.h"
#include "support/Hex.h"

namespace {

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
    // `Accept` decides whether the receiver takes request frames or reply frames, and `IsRequest`
    // picks the right one for each worked frame.
    const auto accept =
        IsRequest(c) ? FrameReceiver::Accept::Requests : FrameReceiver::Accept::Replies;
    FrameReceiver receiver(accept, payload.data(), payload.size());
    int ends = 0;
    // `Feed` returns true only on the byte that completes a frame, so a true before the last byte
    // means the frame ended early.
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

// A length of 3 fits in the header byte (0x30|3 = 0x33). Lengths 4 to 255 use 0x34 plus one length
// byte. A length of 256 uses 0x38 plus two bytes, 01 00.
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

// Header F5 is F4 with bit 0 set, so the length reads 01 + 1 = 2. The checksum is E5 =
// F5^01^AA^BB.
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

// Bytes 0–7 and 16–23 are guard bytes around the 8-byte buffer. A declared length of 9 must leave
// the frame unfinished, with length 0 and every guard byte still 0xCC.
TEST(FrameCodecTest, DeclaredLengthBeyondBufferIsDroppedAsNoise) {
  std::vector<uint8_t> storage(8 + 16, 0xCC);
  uint8_t* payload = storage.data() + 8;  // guard bytes on both sides
  FrameReceiver receiver(FrameReceiver::Accept::Replies, payload, 8);
  auto wire = Concat(Hex("02 F4 09"), Filled(9, 0x55));
  // The checksum XORs the header, the length and nine 0x55 bytes. An odd number of 0x55 XORs down
  // to a single 0x55.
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
