/*
 * Compares the formatter with the C library, then covers what is its own: wide and narrow texts,
 * the I64 and I32 prefixes, bad formats, and a length estimate that must not fall below the
 * printed length. Arguments carry their type, so a mismatch can be detected instead of misread.
 */
#include "foundation/text/format.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

#include "foundation/text/encoding.h"

namespace kz {
namespace {

// Every combination of flags, width and precision prints as in the C library, and within the estimate.
template <class Value>
void ExpectSameAsCLibrary(std::initializer_list<const char*> conversions, std::initializer_list<Value> values) {
  for (const char* flags : {"", "-", "+", " ", "0", "#", "+0", "-0", "#0", " +"}) {
    for (const char* size : {"", "12", ".0", ".3", "12.5", ".400"}) {
      for (const char* conversion : conversions) {
        const std::string format = std::string("<%") + flags + size + conversion + ">";
        for (const Value value : values) {
          // Large enough for the longest case, 1.7e308 under %f with 400 decimals: 309 + 1 + 400
          // characters, a sign and the two brackets.
          char expected[1024];
          const int length = std::snprintf(expected, sizeof expected, format.c_str(), value);
          ASSERT_EQ(Format(Utf8ToUtf16(format), value), Utf8ToUtf16(expected)) << format;
          ASSERT_GE(nLongueurFormatAnsi(format, MakeFormatArguments(value)), length) << format;
        }
      }
    }
  }
}

TEST(Format, PrintsNumbersAsTheCLibraryDoes) {
  ExpectSameAsCLibrary({"d", "u", "x", "X", "o", "hd", "hu"}, {0, 7, -42, 70000, INT32_MIN});
  // The type is spelled out because -1 and INT64_MIN differ in type, which would defeat deduction.
  ExpectSameAsCLibrary<long long>({"lld", "llu", "llx"}, {-1, INT64_MIN, INT64_MAX});
  ExpectSameAsCLibrary({"f", "e", "E", "g", "G", "a"},
                       {0.0, -0.0, 2.5, -1234.5678, 1e-5, 100000.0, 1.7e308, std::numeric_limits<double>::infinity()});
}

TEST(Format, TakesTextsOfEitherWidth) {
  EXPECT_EQ(Format(u"%s %S %hs %-4ls|%c%C", u"é", "é", "\xE9", std::u16string(u"ab"), u'€', 'x'), u"é é é ab  |€x");
  EXPECT_EQ(Format("%s %S %c%C", "é", u"é", 'x', u'é'), "é é xé");
  EXPECT_EQ(Format(u"%s", static_cast<const char16_t*>(nullptr)), u"(null)");
  EXPECT_EQ(Format(u"%*.*s|%*d|", 4, 2, u"abc", -3, 1), u"  ab|1  |");
}

TEST(Format, SizePrefixesAndPointers) {
  const int64_t big = (int64_t{1} << 32) + 5;
  // 2^32 + 5 keeps its 64 bits under a plain %d, while I32 cuts it to 5 and %ld reads 32 bits,
  // which turns UINT32_MAX into -1.
  EXPECT_EQ(Format(u"%I64d %I32d %d %ld", big, big, big, UINT32_MAX), u"4294967301 5 4294967301 -1");
  EXPECT_EQ(Format("%p", reinterpret_cast<void*>(0xAB)), std::string(2 * sizeof(void*) - 2, '0') + "AB");
}

TEST(Format, ABadFormatOrArgumentIsHarmless) {
  int untouched = 5;
  // %n writes nothing but uses up its argument, so %d gets the 1.
  EXPECT_EQ(Format(u"a%nb%d", &untouched, 1), u"ab1");
  EXPECT_EQ(untouched, 5);
  // A wrong or missing argument prints as empty. An unknown conversion loses its percent sign and
  // keeps its letter.
  EXPECT_EQ(Format(u"[%s][%d][%d] 100%% %é %", 12, u"text"), u"[][][] 100% é ");
}

TEST(Format, TheEstimateIsRaisedOnlyWhereItFallsShort) {
  // The estimate is room to reserve, not the length: "abcd%1" has 6 characters against 42.
  EXPECT_EQ(nLongueurFormat(u"abcd%%%d", MakeFormatArguments(1)), 42);
  EXPECT_EQ(nLongueurFormatAnsi("ab%#x%f%c%s%s", MakeFormatArguments(1, 1.0, 'c', "", "abc")),
            2 + 34 + 512 + 2 + 1 + 3);
  EXPECT_EQ(nLongueurFormat(u"%10.2s", MakeFormatArguments(u"abcdef")), 10);
}

}  // namespace
}  // namespace kz
