/*
 * Checks that reals are read from the start of a text, together with the place where reading
 * stopped, and that the longest integer can be written.
 */
#include "foundation/text/numbers.h"

#include <gtest/gtest.h>

#include <limits>

#include "foundation/text/encoding.h"

namespace kz {
namespace {

TEST(Numbers, ReadsReals) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // An exponent may use d; without digits it is left unread, so "3d" stops at 1. Hexadecimal is
  // refused whole instead of being read as 0 up to the x. Values out of range give infinity or 0
  // but still consume their text.
  const struct {
    const char* text;
    double value;
    size_t end;
  } cases[] = {
      {"2.5d2", 250, 5},   {" \t-.5E+1x", -5, 8},
      {"+12 days", 12, 3}, {"3d", 3, 1},
      {"1,5", 1, 1},       {"1.2.3", 1.2, 3},
      {"0x10", 0, 0},      {"-0X1", 0, 0},
      {"inf", 0, 0},       {"e5", 0, 0},
      {"+-1", 0, 0},       {".", 0, 0},
      {"", 0, 0},          {"-1e999", -kInfinity, 6},
      {"1e-999", 0, 6},    {"0.001e99999999999999999999", kInfinity, 26},
  };
  for (const auto& c : cases) {
    // Starts at a value no case expects, so a failure has to write 0 as well.
    size_t end = 99;
    EXPECT_EQ(dTexteVersReelA(c.text, &end), c.value) << c.text;
    EXPECT_EQ(end, c.end) << c.text;
    EXPECT_EQ(dTexteVersReel(Utf8ToUtf16(c.text)), c.value) << c.text;
  }
}

TEST(Numbers, TheLongestIntegerFitsItsBuffer) { EXPECT_EQ(EntierVersTexte(INT64_MIN), u"-9223372036854775808"); }

}  // namespace
}  // namespace kz
