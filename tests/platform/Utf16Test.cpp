#include "platform/Utf16.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf16Test, RoundTripsAcrossPlanes) {
  const struct {
    std::string utf8;
    std::u16string utf16;
  } kCases[] = {
      {"", u""},
      {"abc", u"abc"},
      {"\xC3\xA9", u"\u00E9"},
      {"\xC5\x81\xC3\xB3" "d\xC5\xBA", u"\u0141\u00F3d\u017A"},
      {"\xE2\x82\xAC", u"\u20AC"},
      {"\xF0\x9F\x93\xBA", u"\U0001F4FA"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
    EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
  }
}

TEST(Utf16Test, MalformedInputBecomesReplacementCharacters) {
  EXPECT_EQ(Utf8ToUtf16("a\xC3"), u"a\uFFFD");
  EXPECT_EQ(Utf8ToUtf16("\xFF"
                        "b"),
            u"\uFFFD"
            u"b");
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

}  // namespace
