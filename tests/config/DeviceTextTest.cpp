/*
 * Checks the device's character handling. A 256-entry table shows each byte as its Latin-1
 * character, except control bytes, the double quote and the soft hyphen. Text is decoded up to its
 * zero byte from a running position. Encoding turns any character the table does not show as
 * itself into a dot. Text can also be folded into one hex byte.
 */
#include <gtest/gtest.h>

#include "config/HexBytes.h"
#include "record/DeviceText.h"
#include "record/HexByte.h"

namespace {

// Encodes into a fresh buffer, so only this text's bytes are compared.
std::vector<uint8_t> Encoded(std::string_view text) {
  std::vector<uint8_t> bytes;
  EncodeDeviceText(text, bytes);
  return bytes;
}

TEST(DeviceCharTableTest, ShowsLatin1ExceptControlQuoteAndSoftHyphen) {
  const std::u16string& table = DeviceCharTable();
  ASSERT_EQ(table.size(), 256u);
  for (unsigned byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    char16_t expected = static_cast<char16_t>(byte);
    // Bytes 0x00 to 0x1F and 0x7F to 0xA0 inclusive show as a dot.
    if (byte < 0x20 || (byte >= 0x7F && byte <= 0xA0)) {
      expected = u'.';
    } else if (byte == 0x22) {
      expected = u'\'';
    } else if (byte == 0xAD) {
      expected = u'-';
    }
    EXPECT_EQ(table[byte], expected);
  }
}

TEST(DecodeDeviceTextTest, MapsBytesThroughTheTableAndAdvancesPastTheZero) {
  const auto bytes = HexBytes("41 22 AD E9 01 A0 7F 00  42 00");
  size_t position = 0;
  EXPECT_EQ(DecodeDeviceText(bytes.data(), bytes.size(), position), "A'-\u00e9...");
  // The first text ends at the zero at index 7, so the position moves past it to 8, where the
  // second text starts.
  EXPECT_EQ(position, 8u);
  EXPECT_EQ(DecodeDeviceText(bytes.data(), bytes.size(), position), "B");
  EXPECT_EQ(position, bytes.size());
}

TEST(DecodeDeviceTextTest, EmptyTextIsTheZeroByteAlone) {
  const auto bytes = HexBytes("00");
  size_t position = 0;
  EXPECT_EQ(DecodeDeviceText(bytes.data(), bytes.size(), position), "");
  EXPECT_EQ(position, 1u);
}

TEST(DecodeDeviceTextTest, TextWithoutItsZeroByteIsUnreadable) {
  const auto bytes = HexBytes("41 42 43");
  for (size_t start : {size_t{0}, size_t{2}, size_t{3}}) {
    size_t position = start;
    EXPECT_EQ(DecodeDeviceText(bytes.data(), bytes.size(), position), std::nullopt);
    // A failed read leaves the position where it was, even at the buffer's end.
    EXPECT_EQ(position, start);
  }
}

TEST(EncodeDeviceTextTest, WritesLowBytesOfShownCharactersAndDotsForTheRest) {
  struct Case {
    const char* why;
    const char* text;
    const char* bytes;
  };
  const Case kCases[] = {
      {"empty", "", "00"},
      {"ascii", "Ab 1~", "41 62 20 31 7E 00"},
      {"latin-1 letter", "\u00e9\u00ff\u00a1", "E9 FF A1 00"},
      {"apostrophe stays", "'", "27 00"},
      {"double quote", "\"", "2E 00"},
      {"soft hyphen", "\u00ad", "2E 00"},
      {"no-break space", "\u00a0", "2E 00"},
      {"above U+00FF", "\u0141", "2E 00"},
      {"control character", "\t", "2E 00"},
      {"each surrogate half", "\U0001F600", "2E 2E 00"},
  };
  // The double quote, soft hyphen and no-break space are Latin-1 but not shown as themselves, so
  // each becomes a dot, like characters above U+00FF. A character outside the basic plane is two
  // surrogate halves, so it becomes two dots.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(Encoded(c.text), HexBytes(c.bytes));
  }
}

TEST(EncodeDeviceTextTest, DoubleQuoteByteComesBackAsApostrophe) {
  const auto received = HexBytes("22 00");
  size_t position = 0;
  const auto shown = DecodeDeviceText(received.data(), received.size(), position);
  ASSERT_TRUE(shown);
  // Byte 22 shows as an apostrophe, and sending that back gives 27, so the quote does not survive
  // a round trip.
  EXPECT_EQ(Encoded(*shown), HexBytes("27 00"));
}

TEST(EncodeDeviceTextTest, AppendsAfterWhatTheBufferHolds) {
  std::vector<uint8_t> bytes = {0x07};
  EncodeDeviceText("A", bytes);
  EXPECT_EQ(bytes, HexBytes("07 41 00"));
}

TEST(ParseHexByteTest, FoldsEveryCharacterAsAHexDigit) {
  struct Case {
    const char* text;
    uint8_t value;
  };
  const Case kCases[] = {
      {"", 0x00},    {"0", 0x00},  {"1a", 0x1A},    {"1A", 0x1A},      {"ff", 0xFF}, {"1G", 0x10},
      {"abc", 0xBC}, {"G1", 0x01}, {"12345", 0x45}, {"1\u00e9", 0x10}, {" f", 0x0F}, {"-1", 0x01},
  };
  // A non-hex character counts as digit 0 and only the last two digits stay: 1G gives 0x10, 12345
  // gives 0x45, and empty text gives 0.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseHexByte(c.text), c.value);
  }
}

}  // namespace
