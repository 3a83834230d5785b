/*
 * Checks digests, Base64 and Unicode conversions against fixed values, including damaged input.
 */
#include "engine/io/encoding.h"

#include <gtest/gtest.h>

namespace Velmor {
namespace {

TEST(Encoding, Md5MatchesKnownDigests) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Encoding, Base64RoundTripsEveryPaddingAndRefusesDamage) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {{'\xFF', '\xFE', 0, 0}, "//4AAA=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  // White space is skipped, even between groups.
  EXPECT_EQ(FromBase64(" Zm9v\r\nZg== "), "foof");
  // Missing or excess padding, data after padding and foreign characters spoil the whole text.
  for (const char* text : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9*", "====", "Zm9v----"}) {
    EXPECT_FALSE(FromBase64(text)) << text;
  }
}

TEST(Encoding, TextCrossesBetweenUtf8AndUtf16) {
  // The lengths are given because a zero byte would end the literal early: 1 + 1 + 2 + 3 + 4 bytes
  // here, and 6 units in UTF-16, where the emoji takes two.
  const std::string utf8("a\0é帽😀", 11);
  const std::u16string utf16(u"a\0é帽😀", 6);
  EXPECT_EQ(ToUtf16(utf8), utf16);
  EXPECT_EQ(ToUtf8(utf16), utf8);
  EXPECT_EQ(ToUtf32(utf8).size(), 5U);
  EXPECT_EQ(ToUtf8(ToUtf32(utf8)), utf8);
}

TEST(Encoding, APrefixInUtf16UnitsKeepsPairsWhole) {
  const std::u16string text = u"a😀b";
  for (const auto& [count, prefix] : std::vector<std::pair<size_t, std::u16string>>{
           {0, u""}, {1, u"a"}, {2, u"a"}, {3, u"a😀"}, {4, u"a😀b"}, {9, u"a😀b"}}) {
    EXPECT_EQ(Utf16Prefix(text, count), prefix) << count;
  }
}

TEST(Encoding, BrokenTextBecomesReplacementCharacters) {
  EXPECT_EQ(ToUtf8(std::u16string{0xDE00, 0xD83D, u'x', 0xD83D}), "\uFFFD\uFFFDx\uFFFD");
  // An overlong pair gives one replacement for each byte, as does the encoded surrogate below.
  EXPECT_EQ(ToUtf16("\xC0\x80x\xF0"), u"\uFFFD\uFFFDx\uFFFD");
  EXPECT_EQ(ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
}

}  // namespace
}  // namespace Velmor
