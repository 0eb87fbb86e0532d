#include "foundation/archive/scrambler.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string_view>
#include <utility>
#include <vector>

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

// Scrambled data stays readable only while these bytes do not change.
TEST(Scrambler, ScramblesToKnownBytesUnderTheFirstSixteenOfAKey) {
  CXBrouilleur scrambler;
  scrambler.vbFixeCleOctets(HexBytes("01020304 05060708 090A0B0C 0D0E0F10 11121314"));
  const std::pair<const char*, const char*> runs[] = {
      {"10", "F5"}, {"10 20 30", "53 8E 01"}, {"01 02 03 04 05", "6C 53 2D 44 52"}};
  for (const auto& [plain, scrambled] : runs) {
    auto bytes = HexBytes(plain);
    scrambler.vBrouille(bytes);
    EXPECT_EQ(bytes, HexBytes(scrambled)) << plain;
  }
}

TEST(Scrambler, DerivesKnownKeys) {
  const std::pair<std::u16string_view, const char*> cases[] = {
      {u"pass phrase", "D725A603 1FDAF92E CF6CF798 F087D614"},
      {u"x", "D693009F 24AA59B8 DB953C97 BE215218"},
      {u"Ωa", "22CBA854 F002C10D 27CDA46C 0A99FA19"},
  };
  const CXBrouilleur scrambler;
  for (const auto& [text, hex] : cases) {
    Key key;
    scrambler.vDeriveCleTexte(key, text);
    EXPECT_EQ(std::vector<uint8_t>(key.begin(), key.end()), HexBytes(hex));
  }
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
