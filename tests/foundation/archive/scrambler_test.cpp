#include "foundation/archive/scrambler.h"

#include <gtest/gtest.h>

#include <numeric>

#include "tests/support/bytes.h"

namespace kz {
namespace {

using Key = CXBrouilleur::Key;

TEST(Scrambler, RestoresRunsOfEveryLength) {
  CXBrouilleur scrambler;
  scrambler.vbFixeCleTexte(u"pass phrase");
  for (size_t size = 0; size <= 40; ++size) {
    std::vector<uint8_t> plain(size);
    std::iota(plain.begin(), plain.end(), 230);
    auto bytes = plain;
    scrambler.vBrouille(bytes);
    EXPECT_EQ(bytes == plain, size == 0);
    scrambler.vDebrouille(bytes);
    EXPECT_EQ(bytes, plain);
  }
}

TEST(Scrambler, ScramblesToKnownBytesUnderTheFirstSixteenOfAKey) {
  CXBrouilleur scrambler;
  scrambler.vbFixeCleOctets(HexBytes("01020304 05060708 090A0B0C 0D0E0F10 11121314"));
  auto bytes = HexBytes("10 20 30");
  scrambler.vBrouille(bytes);
  EXPECT_EQ(bytes, HexBytes("53 8E 01"));
}

TEST(Scrambler, DerivesFromWindows1252WhenItCanHoldTheText) {
  const CXBrouilleur scrambler;
  Key wide, narrow, other;
  scrambler.vDeriveCleTexte(wide, u"€té");
  scrambler.vDeriveCleAnsi(narrow, "\x80t\xE9");
  EXPECT_EQ(wide, narrow);

  scrambler.vDeriveCleTexte(wide, u"Ωa");
  scrambler.vDeriveCle(narrow, HexBytes("A903 6100"));
  EXPECT_EQ(wide, narrow);

  CXBrouilleur(CXBrouilleur::Derivation::kBaseBlock).vDeriveCleTexte(other, u"Ωa");
  EXPECT_NE(other, wide);
}

}  // namespace
}  // namespace kz
