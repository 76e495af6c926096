/*
 * Tests Utf8ToUtf16 and Utf16ToUtf8: well-formed text round-trips both ways at every UTF-8 length
 * boundary and across planes, while malformed UTF-8 and lone UTF-16 surrogates turn into U+FFFD
 * rather than failing. Each table case is named through SCOPED_TRACE, so a failure shows which one
 * broke.
 */
#include "platform/Utf16.h"

#include <gtest/gtest.h>

namespace {

// U+FFFD, the replacement character, stands in for each broken piece.
constexpr char16_t kBad = 0xFFFD;

TEST(Utf16Test, RoundTripsAcrossPlanesAndAtEveryLengthBoundary) {
  // Each boundary is a code point where the encoded length changes, or an edge of the surrogate
  // range U+D800 to U+DFFF, which UTF-8 may not encode.
  const struct {
    std::string utf8;
    std::u16string utf16;
  } kCases[] = {
      {"", u""},
      {"abc", u"abc"},
      {"\xC3\xA9", u"\u00E9"},
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       u"\u0141\u00F3d\u017A"},
      {"\xE2\x82\xAC", u"\u20AC"},
      {"\xF0\x9F\x93\xBA", u"\U0001F4FA"},
      {"\xC2\x80", u"\u0080"},              // smallest two-byte form
      {"\xDF\xBF", u"\u07FF"},              // largest two-byte form
      {"\xE0\xA0\x80", u"\u0800"},          // smallest three-byte form
      {"\xED\x9F\xBF", u"\uD7FF"},          // just below the surrogates
      {"\xEE\x80\x80", u"\uE000"},          // just above them
      {"\xEF\xBF\xBD", u"\uFFFD"},          // the replacement character itself
      {"\xF0\x90\x80\x80", u"\U00010000"},  // smallest four-byte form
      {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},  // largest scalar value
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
    // Both directions are checked, so each pair must hold whichever side is the input.
    EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
  }
}

// One U+FFFD per longest well-formed start of a broken sequence; decoding goes on at the byte
// that broke it.
TEST(Utf16Test, MalformedUtf8BecomesReplacementCharacters) {
  // A lead byte no valid sequence can follow with the next byte gets its own U+FFFD, as do the
  // bytes after it: "\xE0\x80\xAF" gives three. A valid start cut short, like "\xE2\x82" before
  // "x", gives only one.
  const struct {
    const char* why;
    std::string utf8;
    std::u16string utf16;
  } kCases[] = {
      {"overlong slash, two bytes", "\xC0\xAF", {kBad, kBad}},
      {"overlong zero inside a text",
       "a\xC0\x80"
       "b",
       {u'a', kBad, kBad, u'b'}},
      {"overlong U+007F", "\xC1\xBF", {kBad, kBad}},
      {"overlong slash, three bytes", "\xE0\x80\xAF", {kBad, kBad, kBad}},
      {"overlong U+07FF", "\xE0\x9F\xBF", {kBad, kBad, kBad}},
      {"overlong slash, four bytes", "\xF0\x80\x80\xAF", {kBad, kBad, kBad, kBad}},
      {"overlong U+FFFF", "\xF0\x8F\xBF\xBF", {kBad, kBad, kBad, kBad}},
      {"high surrogate U+D800", "\xED\xA0\x80", {kBad, kBad, kBad}},
      {"low surrogate U+DFFF", "\xED\xBF\xBF", {kBad, kBad, kBad}},
      {"surrogate pair spelt in three-byte forms",
       "\xED\xA0\xBD\xED\xB2\xA9",
       {kBad, kBad, kBad, kBad, kBad, kBad}},
      {"U+110000", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
      {"lead F5", "\xF5\x80\x80\x80", {kBad, kBad, kBad, kBad}},
      {"five-byte form", "\xF8\x88\x80\x80\x80", {kBad, kBad, kBad, kBad, kBad}},
      {"lead FF",
       "\xFF"
       "b",
       {kBad, u'b'}},
      {"stray continuation byte", "\x80", {kBad}},
      {"cut at the end", "a\xC3", {u'a', kBad}},
      {"cut inside the text",
       "\xE2\x82"
       "x",
       {kBad, u'x'}},
      {"new lead breaks a sequence", "\xC3\xC3\xA9", {kBad, u'\u00E9'}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    // In the new-lead case, the first C3 is broken by the second, which then decodes with A9 to
    // U+00E9.
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
  }
}

TEST(Utf16Test, LoneSurrogatesInUtf16BecomeReplacementCharacters) {
  const std::string bad = "\xEF\xBF\xBD";
  // Each lone surrogate becomes the three UTF-8 bytes of U+FFFD; a high surrogate before another
  // high one is bad alone, while the second still pairs with the low unit after it.
  const struct {
    const char* why;
    std::u16string utf16;
    std::string utf8;
  } kCases[] = {
      {"high surrogate alone", {char16_t(0xD800)}, bad},
      {"high surrogate at the end", {u'a', char16_t(0xDBFF)}, "a" + bad},
      {"low surrogate alone", {char16_t(0xDC00), u'b'}, bad + "b"},
      {"high surrogate before a plain unit", {char16_t(0xD800), u'a'}, bad + "a"},
      {"pair in the wrong order", {char16_t(0xDC00), char16_t(0xD800)}, bad + bad},
      {"high surrogate before a good pair",
       {char16_t(0xD800), char16_t(0xD83D), char16_t(0xDCFA)},
       bad + "\xF0\x9F\x93\xBA"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
  }
}

}  // namespace
