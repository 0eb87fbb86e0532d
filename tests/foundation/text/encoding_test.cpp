/*
 * Checks the conversions between UTF-8, UTF-16 and Windows-1252, in both directions and with bad
 * input. What can't be represented is replaced, by U+FFFD in Unicode and by "?" in Windows-1252,
 * and conversion goes on after it.
 */
#include "foundation/text/encoding.h"

#include <gtest/gtest.h>

namespace kz {
namespace {

TEST(Utf8, RoundTripsTheBoundsOfEachLength) {
  const std::string bytes = "plain ASCII first \x7F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000\U0010FFFF.";
  const std::u16string text = u"plain ASCII first \x7F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000\U0010FFFF.";
  EXPECT_TRUE(IsValidUtf8(bytes));
  EXPECT_EQ(Utf8ToUtf16(bytes), text);
  EXPECT_EQ(Utf16ToUtf8(text), bytes);
}

TEST(Utf8, BadInputIsReplacedAndWhatFollowsIsKept) {
  // A sequence merely cut short gives one mark, as E2 82 does; an impossible one gives a mark per
  // byte, as three for ED A0 80, an encoded surrogate.
  const std::pair<const char*, const char16_t*> cases[] = {
      {"\x80z", u"�z"},           {"\xC0\xAFz", u"��z"},         {"\xE0\x9F\xBFz", u"���z"},
      {"\xED\xA0\x80z", u"���z"}, {"\xF4\x90\x80\x80", u"����"}, {"\xE2\x82z", u"�z"},
      {"z\xF0\x9F\x98", u"z�"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Utf8ToUtf16(bytes), text);
    EXPECT_FALSE(IsValidUtf8(bytes));
  }
  EXPECT_EQ(Utf16ToUtf8(u"\xDC00\xD800z\xD800"), "��z�");
}

TEST(Windows1252, EveryByteRoundTripsAndOtherCharactersAreMarked) {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  const std::u16string text = Cp1252ToUtf16(bytes);
  // 34 characters, from 0x7F to 0xA0. The five unassigned bytes, such as 0x81, map to the code
  // point of the same number so that they round-trip.
  EXPECT_EQ(text.substr(0x7F, 34),
            u"\x7F\u20AC\x81\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\x8D\u017D\x8F"
            u"\x90\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\x9D\u017E\u0178\xA0");
  EXPECT_EQ(Utf16ToCp1252(text), bytes);
  // U+0080 is marked because byte 0x80 stands for the euro sign. The emoji is two UTF-16 units but
  // gives one mark.
  EXPECT_EQ(Utf16ToCp1252(u"\x80Ā😀"), "???");
  EXPECT_EQ(DecodeCodePage("a", 850), std::nullopt);
}

TEST(Windows1252, ConvertsIntoABuffer) {
  char16_t buffer[] = u"....";
  // kWholeText counts the terminator, hence 3 for two characters; an explicit count adds none, so
  // the dots stay in the next call.
  EXPECT_EQ(nConvertit1252("a\x80", kWholeText, nullptr, 0), 3);
  EXPECT_EQ(nConvertit1252("xyz", 3, buffer, 2), 2);
  EXPECT_EQ(TextView(buffer), u"xy..");
  EXPECT_EQ(nConvertit1252("a\x80", kWholeText, buffer, 4), 3);
  EXPECT_EQ(TextView(buffer), u"a€");
}

}  // namespace
}  // namespace kz
