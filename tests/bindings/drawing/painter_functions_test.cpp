#include <algorithm>
#include <string>

#include "tests/bindings/support/library_fixture.h"

namespace kz {
namespace {

using PainterFunctions = LibraryTest;
using Values = host::Library::Values;

// Writes "^" for the escape character and "|" for the record separator.
std::u16string Readable(const host::Value& command) {
  std::u16string text = command.AsText();
  std::replace(text.begin(), text.end(), u'\x1B', u'^');
  std::replace(text.begin(), text.end(), u'\x1E', u'|');
  return text;
}

TEST_F(PainterFunctions, BuildTheirCommands) {
  const struct {
    uint32_t function;
    Values arguments;
    const char16_t* expected;
  } cases[] = {
      {72, {-1}, u"^FT"},
      {72, {-2}, u"^FS"},
      {72, {-3}, u"^FRVB(253,255,255)"},
      {72, {0x01FFFFFF}, u"^FRVB(255,255,255)"},
      {72, {u"100%s"}, u"^F100%s"},
      {73, {0xC0C0C0}, u"^TG"},
      {73, {u"x"}, u"^Tx"},
      {74, {}, u"^R(,,,)"},
      {74, {10, -20}, u"^R(10,-20,,)"},
      {74, {1, 2, 3, 4, 0x0000FF, 0x123456}, u"^R(1,2,3,4,R,RVB(86,52,18))"},
      {75, {u"x"}, u"^P(x)"},
      {75, {u"x", 255}, u"^PC(x,255)"},
      {75, {u"x", 300}, u"^PC(x,1)"},
      {76, {u"ABC", u"t"}, u"^CABCV(|t|)"},
      {76, {u"AB", u"t", 5}, u"^CAB(|t|,5)"},
      {76, {u"AB", u"t", 5, 6}, u"^CAB(|t|,5,,6)"},
      {77, {1, 2, 3, 4}, u"^E(1,2,3,4)"},
      {78, {1, 2, 3, 4, 0}, u"^D(1,2,3,4,N)"},
      {79, {3, 7}, u"^X3^Y0007"},
      {79, {3, u""}, u"^X0003"},
      {79, {u"", 7}, u"^Y0007"},
      {79, {u"", u""}, u""},
      {80, {u"x"}, u"^BNx[]"},
      {80, {1, 2}, u"^B1[2]"},
      {80, {1, 2, 3, 4}, u"^BM3,T4,1[2]"},
      {81, {}, u"^PG+"},
      {82, {false}, u"^PI-"},
      {83, {true}, u"^PS+"},
      {84, {16777217.0}, u"^PT16777216.000000T"},
  };
  for (const auto& [function, arguments, expected] : cases) {
    EXPECT_EQ(Readable(library_.Call(function, arguments)), expected);
  }
}

TEST_F(PainterFunctions, ColoursOfTheTableHaveTheirLetter) {
  const std::pair<uint32_t, char16_t> colours[] = {
      {0x000000, u'N'}, {0x000080, u'r'}, {0x0000FF, u'R'}, {0x008000, u'v'}, {0x008080, u'j'}, {0x00FF00, u'V'},
      {0x00FFFF, u'J'}, {0x800000, u'b'}, {0x800080, u'm'}, {0x808000, u'c'}, {0x808080, u'g'}, {0xC0C0C0, u'G'},
      {0xFF0000, u'B'}, {0xFF00FF, u'M'}, {0xFFFF00, u'C'}, {0xFFFFFF, u'W'},
  };
  for (const auto& [colour, letter] : colours) {
    EXPECT_EQ(Readable(library_.Call(72, {static_cast<int32_t>(colour)})), std::u16string(u"^F") + letter) << colour;
    // Between two entries of the table, a colour has no letter.
    EXPECT_TRUE(Readable(library_.Call(72, {static_cast<int32_t>(colour + 1)})).starts_with(u"^FRVB(")) << colour;
  }
}

TEST_F(PainterFunctions, ACommandNestsInAnotherButNotInItself) {
  const host::Value command = library_.Call(76, {u"AB", u"t"});
  EXPECT_EQ(Readable(library_.Call(76, {u"AB", command})), u"^CAB(|t|)");
  EXPECT_EQ(Readable(library_.Call(76, {u"XY", command})), u"^CXY(|^CAB(|t|)|)");

  const host::Value longer = library_.Call(76, {u"ABC", u"t"});
  EXPECT_EQ(Readable(library_.Call(76, {u"ABC", longer})), u"^CABCV(|t|)");
  EXPECT_EQ(Readable(library_.Call(76, {u"AB", longer})), u"^CAB(|^CABCV(|t|)|)");
  EXPECT_EQ(Readable(library_.Call(76, {u"A", command})), u"^CAV(|^CAB(|t|)|)");
}

TEST_F(PainterFunctions, ALongCommandIsCut) {
  EXPECT_EQ(Readable(library_.Call(75, {std::u16string(700, u'x')})), u"^P(" + std::u16string(597, u'x'));
  // Not inside a pair of surrogates, wherever the pair falls.
  const std::u16string pair = u"\U0001F600";
  EXPECT_EQ(Readable(library_.Call(72, {std::u16string(597, u'x') + pair + u"y"})), u"^F" + std::u16string(597, u'x'));
  EXPECT_EQ(Readable(library_.Call(72, {std::u16string(596, u'x') + pair + u"y"})),
            u"^F" + std::u16string(596, u'x') + pair);
}

TEST_F(PainterFunctions, RefusedArgumentsRaiseAnErrorAndGiveNoCommand) {
  const struct {
    uint32_t function;
    Values arguments;
    ErrorId expected;
  } cases[] = {
      {73, {-3}, ErrorId::kInvalidValue},
      {79, {u"a", 1}, ErrorId::kTextNotAllowed},
      {79, {1, u"a"}, ErrorId::kTextNotAllowed},
      {79, {u"", u"a"}, ErrorId::kTextNotAllowed},
  };
  for (const auto& [function, arguments, expected] : cases) {
    const auto outcome = library_.TryCall(function, arguments);
    EXPECT_EQ(outcome.error.Id(), expected);
    EXPECT_EQ(outcome.result.AsText(), u"");
  }
}

// The VM clears a proxy's error; the module never does.
TEST_F(PainterFunctions, AnErrorStaysOnItsProxyThroughLaterGoodCalls) {
  library_.TryCall(73, {-3});
  CProxyComposanteModeles& proxy = library_.function_proxy();
  const CallContext context{.vm = &vm_};
  EXPECT_FALSE(proxy.bExecuteAvecContexte(context));

  struct : IResultatVM {
    void Store(uintptr_t, const void*, uint32_t) override {}
  } ignored;
  const double real = 0.5;
  const void* const arguments[] = {&real};
  library_.FindFunction(84).overloads()[0].entry({&ignored, 0}, proxy, arguments);
  EXPECT_FALSE(proxy.bExecuteAvecContexte(context));
  EXPECT_EQ(proxy.pclErreur()->Id(), ErrorId::kInvalidValue);

  auto* const other = static_cast<CProxyComposanteModeles*>(library_.exports().pQueryProxy(kFunctionProxyId));
  EXPECT_TRUE(other->bExecuteAvecContexte(context));
  other->Libere();
}

}  // namespace
}  // namespace kz
