/*
 * Checks how CXValeur values convert, add, divide and compare, using tables of inputs and expected
 * results. Conversions and sums are judged by the text Describe gives, which holds the type number
 * as well as the content, so a right value in a wrong type still fails. Comparisons are judged by
 * the places of two values in a list written in ascending order.
 */
#include <limits>
#include <vector>

#include "component/value/operators.h"
#include "foundation/text/text_record.h"
#include "foundation/time/date_time.h"
#include "tests/support/values.h"

namespace kz {
namespace {

using enum ValueType;
using ValueCallbacks = ValueTest;

// Stands for every status other than kValueOk, so the tables do not tell one kind of refusal from
// another.
constexpr const char* kRefused = "refused";

CXValeur Text(std::u16string_view text) { return CXValeur::Text(text); }
// 29 February exists in 2024 but not in 2023, which is why the text 20230229 is refused as a date
// below.
CXValeur LeapDay() { return CXValeur::DateTime({2024, 2, 29, 8, 30}); }

TEST_F(ValueCallbacks, Conversions) {
  const auto record = MakeRef<CXFicheTextes>();
  record->SetBytes(CXChaineAnsi("PNG"));
  // Values outside the target's range are refused, not wrapped: 256 for kUInt8, -1 for kUInt64.
  // Fractions are cut toward zero, so -2.9 gives -2. Text may have spaces around it, a sign and an
  // exponent, and empty text reads as 0, but trailing letters as in 12pt are refused.
  const struct {
    CXValeur value;
    ValueType to;
    // The type number, a colon, then the content: 2:255 is a kUInt8 holding 255.
    const char* expected;
  } cases[] = {
      {CXValeur(255), kUInt8, "2:255"},
      {CXValeur(256), kUInt8, kRefused},
      {CXValeur(-1), kUInt64, kRefused},
      {CXValeur(-7), kBoolean, "1:1"},
      {CXValeur(-2.9), kInt32, "8:-2"},
      {CXValeur(1e300), kInt64, kRefused},
      {CXValeur(1e300), kFloat, kRefused},
      {CXValeur(std::numeric_limits<double>::quiet_NaN()), kInt32, kRefused},
      {CXValeur(0.1), kDecimal, "10:0.1"},
      {CXValeur(0.1), kFloat, "11:0.1"},
      {CXValeur(100000.0), kAnsiText, "19:100000"},
      {CXValeur(1.5e30), kHeapText, "110:1.5e+30"},
      {Text(u" +12.75 "), kInt32, "8:12"},
      {Text(u"18446744073709551615"), kUInt64, "5:18446744073709551615"},
      {Text(u"0.123456789"), kReal, "12:0.123456789"},
      {Text(u"123456789012345.678901"), kDecimal, "10:123456789012345.678901"},
      {Text(u"-1e3"), kInt16, "7:-1000"},
      {Text(u""), kInt32, "8:0"},
      {Text(u"12pt"), kInt32, kRefused},
      {Text(u"--1"), kReal, kRefused},
      {Text(u"inf"), kReal, kRefused},
      {Text(u"é€"), kHeapAnsiText, "18:é€"},
      {Text(u"202402290830"), kDateTime, "26:20240229083000000"},
      {Text(u"20230229"), kDateTime, kRefused},
      {Text(u"0830"), kTimeText, "25:083000000"},
      {LeapDay(), kAnsiDateText, "128:20240229"},
      {LeapDay(), kTimeText, "25:083000000"},
      {LeapDay(), kInt64, kRefused},
      {CXValeur::DateTime({}), kText, "16:"},
      {CXValeur::Text(u"20240229", kDateText), kDateTime, "26:20240229000000000"},
      {CXValeur::AnsiText("ab"), kBuffer, "28:ab"},
      {CXValeur::Object(record.get(), kTextRecord), kBuffer, "28:PNG"},
      {CXValeur::Object(record.get(), kTextRecord), kText, kRefused},
      {CXValeur(), kReal, "12:0"},
      {CXValeur(), kText, "16:"},
  };
  // The row is copied because nConvertit changes the value in place and the table is const.
  for (auto [value, to, expected] : cases) {
    // Described before the conversion, so a failure names the source value.
    SCOPED_TRACE(Describe(value));
    EXPECT_EQ(value.nConvertit(to) == kValueOk ? Describe(value) : kRefused, expected);
  }
}

TEST_F(ValueCallbacks, SumsWidenAndStayExact) {
  // The result type follows from the operands and the size of the sum: INT32_MAX + 1 moves from
  // type 8 to type 9, and INT64_MAX + 1 becomes a real, type 12. A decimal stays exact beside text
  // but turns into a real beside a real. Two texts are joined, so 1 and 2 give 12.
  const struct {
    CXValeur left, right;
    const char* expected;
  } cases[] = {
      {CXValeur::Of(kUInt8, uint8_t{200}), CXValeur::Boolean(true), "8:201"},
      {CXValeur(INT32_MAX), CXValeur(1), "9:2147483648"},
      {CXValeur::Int64(1), CXValeur(1), "9:2"},
      {CXValeur::Int64(INT64_MAX), CXValeur(1), "12:9223372036854775808"},
      {CXValeur(1), CXValeur(0.5), "12:1.5"},
      {DecimalValue(u"123456789012345.1"), Text(u"0.000002"), "10:123456789012345.100002"},
      {DecimalValue(u"0.5"), CXValeur(0.25), "12:0.75"},
      {CXValeur::Duration(1000), CXValeur::Duration(500), "27:1500"},
      {CXValeur(), CXValeur(2), "8:2"},
      {Text(u"1"), CXValeur::AnsiText("2"), "16:12"},
      {CXValeur(1), Text(u"many"), kRefused},
      {LeapDay(), LeapDay(), kRefused},
  };
  for (const auto& [left, right, expected] : cases) {
    CXValeur sum;
    EXPECT_EQ(nAdditionValeurs(left, right, sum) == kValueOk ? Describe(sum) : kRefused, expected);
  }
  CXValeur quotient;
  EXPECT_EQ(nDivisionValeurs(CXValeur(1), DecimalValue(u"4"), quotient), kValueOk);
  EXPECT_EQ(Describe(quotient), "12:0.25");
}

TEST_F(ValueCallbacks, ComparisonsOrderValuesOfLikeKinds) {
  // Each list must be strictly ascending, as the loops take the index for the rank. INT64_MAX - 1
  // and INT64_MAX would be equal as doubles, so integers must be compared as integers. The byte
  // 0x80 comes after ÿ although 0x80 is less than 0xFF, so texts are compared by character and not
  // by byte.
  const std::vector<CXValeur> ascending_lists[] = {
      {CXValeur(), CXValeur(-1), CXValeur(-0.5), CXValeur(0), DecimalValue(u"0.1"), CXValeur(0.25),
       CXValeur::Int64(INT64_MAX - 1), CXValeur::Int64(INT64_MAX), CXValeur::Of(kUInt64, UINT64_MAX)},
      {CXValeur(), Text(u""), Text(u"B"), CXValeur::AnsiText("a"), CXValeur::Text(u"ab", kHeapText), Text(u"ÿ"),
       CXValeur::AnsiText("\x80"), Text(u"\uFFFF")},
      {CXValeur::DateTime({2023, 12, 31, 23}), CXValeur::Text(u"20240229", kDateText), LeapDay()},
  };
  for (const auto& list : ascending_lists) {
    for (size_t i = 0; i < list.size(); ++i) {
      for (size_t j = 0; j < list.size(); ++j) {
        SCOPED_TRACE(Describe(list[i]) + " and " + Describe(list[j]));
        CXValeur right = list[j];
        // A flag on the right operand must not affect any result.
        right.SetFlags(kSecondValueFlag);
        // No comparison gives 9, so an operator that leaves its output untouched is caught.
        int32_t order = 9, equal = 9, greater = 9;
        nCompareValeurs(list[i], right, order);
        nEgaliteValeurs(list[i], right, equal);
        nSuperieurValeurs(list[i], right, greater);
        // Gives -1, 0 or 1: for i = 2 and j = 5 it is 0 - 1 = -1.
        EXPECT_EQ(order, (i > j) - (i < j));
        EXPECT_EQ(equal, i == j);
        EXPECT_EQ(greater, i > j);
      }
    }
  }
  int32_t order = 0;
  EXPECT_EQ(nCompareValeurs(CXValeur(1), Text(u"1"), order), kValueUnsupported);
  EXPECT_EQ(nCompareValeurs(LeapDay(), CXValeur(1), order), kValueUnsupported);
  // A real that is no number is in no order, beside a real as beside an integer.
  const CXValeur nan(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(nCompareValeurs(nan, CXValeur(1.0), order), kValueUnsupported);
  EXPECT_EQ(nCompareValeurs(nan, CXValeur(1), order), kValueUnsupported);
}

}  // namespace
}  // namespace kz
