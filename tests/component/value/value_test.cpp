#include "component/value/value.h"

#include <array>
#include <string>

#include "component/value/vm_callbacks.h"
#include "foundation/text/encoding.h"
#include "foundation/text/text_record.h"
#include "foundation/time/date_time.h"
#include "tests/support/values.h"

namespace kz {
namespace {

using enum ValueType;
using Value = ValueTest;

CXValeur Flagged(CXValeur value, uint16_t flags) {
  value.SetFlags(flags);
  return value;
}

TEST_F(Value, SetTypeResetsThePayloadUnlessTheFullCodeIsHeld) {
  const struct {
    CXValeur value;
    uint16_t code;
    const char* expected;
  } cases[] = {
      {CXValeur(7), 8, "8:7"},          {Flagged(CXValeur(7), kNullValueFlag), 8, "8:0"},
      {CXValeur(7), 15, "8:0"},         {CXValeur::Text(u"ab"), 20, "0:"},
      {CXValeur(7), 0x110, "16:"},      {CXValeur(-1), 24, "24:"},
      {CXValeur(), 25, "25:000000000"}, {CXValeur(), 129, "129:000000000"},
  };
  for (auto [value, code, expected] : cases) {
    value.SetType(code);
    EXPECT_EQ(Describe(value), expected);
  }
}

TEST_F(Value, CopiesKeepContentAndFlags) {
  const std::pair<CXValeur, const char*> cases[] = {
      {CXValeur::Null(), "256:"},
      {Flagged(CXValeur(7), kValueFlags), "1288:7"},
      {Flagged(CXValeur::Text(u"ab", kType148), kNullValueFlag), "272:ab"},
      {CXValeur::Text(u"ab", kHeapText), "110:ab"},
      {CXValeur::AnsiText("ab", kHeapAnsiText), "18:ab"},
      {CXValeur::Buffer("ab"), "28:ab"},
      {CXValeur::Null(kTextRecord), "286:?"},
      {CXValeur::Null(kType108), "108:?"},
  };
  for (const auto& [value, expected] : cases) {
    CXValeur copy = CXValeur::Text(u"old");
    copy = value;
    const CXValeur& same = copy;
    copy = same;
    EXPECT_EQ(Describe(copy), expected);
  }
}

TEST_F(Value, CopiesShareAStringAndMovesHandItOver) {
  const CXChaine text = u"ab";
  CXValeur value = CXValeur::SharedText(text);
  const CXValeur copy = value;
  EXPECT_EQ(text.ShareCount(), 3);
  CXValeur moved = std::move(value);
  EXPECT_EQ(text.ShareCount(), 3);
  moved.SetEntier(1);
  EXPECT_EQ(text.ShareCount(), 2);
}

TEST_F(Value, HoldsOneReferenceOnACountedObject) {
  const auto a = MakeRef<CXFicheTextes>();
  auto b = MakeRef<CXFicheTextes>();
  CXValeur value;
  value.SetType30(a.get());
  value.nEcritValeur(ValuePayload::Of<Counted*>(b.get()));
  EXPECT_EQ(a->ReferenceCount(), 1);

  // Stored over itself while the value is its only holder.
  b = nullptr;
  value.nEcritValeur(value.payload());
  EXPECT_EQ(value.ObjectAs<CXFicheTextes>()->ReferenceCount(), 1);

  value.AdopteDonnees(kTextRecord, CXValeur::Object(a.get()).DetachPayload());
  EXPECT_EQ(a->ReferenceCount(), 2);
  value.Reinitialise();
  EXPECT_EQ(a->ReferenceCount(), 1);
}

TEST_F(Value, ACopyOfAReferenceHasItsOwnReferenceObject) {
  std::array<uint8_t, IReferenceObjetVM::kExchangeFormSize> form{1, 2, 3}, read{};
  CXValeur value;
  value.SetType(kReference);
  ASSERT_EQ(value.nEcritDonnees(form), kValueOk);
  const CXValeur copy = value;
  value.nEcritDonnees(read);
  ASSERT_EQ(copy.nLitContenu(read.data()), kValueOk);
  EXPECT_EQ(read, form);
}

TEST_F(Value, TextStoresConvertAndKeepWhatFits) {
  const std::pair<ValueType, const char*> cases[] = {
      {kText, "16:€123456789"},         {kHeapText, "110:€123456789"},    {kChar, "81:€"},
      {kAnsiText, "19:€123456789"},     {kHeapAnsiText, "18:€123456789"}, {kAnsiChar, "17:€"},
      {kDateText, "24:€1234567"},       {kAnsiDateText, "128:€1234567"},  {kTimeText, "25:€12345678"},
      {kAnsiTimeText, "129:€12345678"},
  };
  for (const auto& [type, expected] : cases) {
    EXPECT_EQ(Describe(CXValeur::Text(u"€123456789", type)), expected);
    EXPECT_EQ(Describe(CXValeur::AnsiText("\200123456789", type)), expected);
  }

  CXValeur value = CXValeur::Text(u"");
  EXPECT_EQ(value.nEcritTexteAnsiPage(kCodePageUtf8, "é"), kValueOk);
  EXPECT_EQ(value.payload().InPlace<CXChaine>(), u"é");
  EXPECT_EQ(value.nEcritTexteAnsiPage(1, "x"), kValueUnsupported);
}

TEST_F(Value, AHeapTextMayBeGivenPartOfItself) {
  CXValeur value = CXValeur::Text(u"abcd", kHeapText);
  std::u16string_view text;
  value.nGetTexteUnicode(text);
  value.nAffecteTexteN(text.substr(1));
  EXPECT_EQ(Describe(value), "110:bcd");
  value.nEcritDonneesOption(u"xy", 10, CXValeur::kReserveText);
  EXPECT_EQ(Describe(value), "110:xy");
  value.VideTexte();
  EXPECT_EQ(Describe(value), "110:");
}

TEST_F(Value, TheContentViewEndsWithTheTerminatorOfAText) {
  using namespace std::string_literals;
  const struct {
    CXValeur value;
    std::string content;
    size_t terminator;
  } cases[] = {
      {CXValeur(0x0102), "\2\1\0\0"s, 0},
      {CXValeur::Text(u"a"), "a\0\0\0"s, 2},
      {CXValeur::Text(u"", kHeapText), "\0\0"s, 2},
      {CXValeur::AnsiText("ab"), "ab\0"s, 1},
      {CXValeur::AnsiText("2024", kAnsiDateText), "2024\0\0\0\0\0"s, 1},
      {CXValeur::AnsiText("ab", kAnsiChar), "a", 0},
      {CXValeur::AnsiText("a\0b"s, kBuffer), "a\0b"s, 0},
  };
  for (const auto& [value, content, terminator] : cases) {
    size_t size = 0;
    value.nGetTailleContenu(size);
    std::string read(size, '#');
    EXPECT_EQ(value.nLitContenu(read.data()), kValueOk);
    EXPECT_EQ(read, content);
    value.nGetTailleSansFin(size);
    EXPECT_EQ(size, content.size() - terminator) << value.code();
  }
  size_t size = 1;
  EXPECT_EQ(CXValeur().nGetTailleContenu(size), kValueHasNoData);
  EXPECT_EQ(size, 0u);
}

// A memory block is only an address and a count that the value does not own: it has content but no raw view.
TEST_F(Value, AMemoryBlockShowsOnlyItsContent) {
  const uint8_t bytes[] = {1, 2, 3, 4, 5};
  CXValeur block;
  block.SetType(kMemoryBlock);
  ASSERT_EQ(block.nEcritDonnees(bytes), kValueOk);

  size_t size = 1;
  const void* address = bytes;
  EXPECT_EQ(block.nGetTailleBrute(size), kValueHasNoData);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(block.nGetAdresseBrute(address), kValueHasNoData);
  EXPECT_EQ(address, nullptr);
  uint8_t raw[16] = {};
  EXPECT_EQ(block.nLitBrut(raw), kValueHasNoData);
  EXPECT_EQ(block.nGetTailleContenu(size), kValueOk);
  EXPECT_EQ(size, 5u);
  EXPECT_EQ(block.nGetAdresseContenu(address), kValueOk);
  EXPECT_EQ(address, bytes);

  CXValeur other;
  other.SetType(kMemoryBlock);
  ASSERT_EQ(other.nEcritValeur(block.payload()), kValueOk);
  EXPECT_EQ(other.nGetAdresseContenu(address), kValueOk);
  EXPECT_EQ(address, bytes);
  EXPECT_EQ(other.nGetTailleContenu(size), kValueOk);
  EXPECT_EQ(size, 0u) << "a block written as a payload takes the address alone";

  const CXValeur copy(block);
  EXPECT_EQ(copy.nGetTailleContenu(size), kValueOk);
  EXPECT_EQ(size, 5u) << "a copy takes the count too";
}

TEST_F(Value, StepsReportOverflowByType) {
  const struct {
    CXValeur value;
    int step;
    int answer;
    const char* expected;
  } cases[] = {
      {CXValeur::Of(kUInt8, uint8_t{255}), 1, 1, "2:0"},
      {CXValeur::UInt32(0), -1, 1, "4:4294967295"},
      {CXValeur::Of(kInt16, int16_t{0}), -1, 0, "7:-1"},
      {CXValeur(INT32_MAX), 1, 1, "8:-2147483648"},
      {CXValeur::Of(kUInt64, INT64_MAX), 1, 1, "5:9223372036854775808"},
      {CXValeur::Int64(INT64_MAX), 1, 0, "9:-9223372036854775808"},
      {CXValeur(0.5), -1, 0, "12:-0.5"},
      {DecimalValue(u"123456789012345.678901"), 1, 0, "10:123456789012346.678901"},
      {DecimalValue(u"-604462909807314587"), -1, 1, "10:-604462909807314587"},
      {CXValeur::Boolean(true), 1, kValueUnsupported, "1:1"},
  };
  for (auto [value, step, answer, expected] : cases) {
    EXPECT_EQ(step > 0 ? value.bIncremente() : value.bDecremente(), answer) << expected;
    EXPECT_EQ(Describe(value), expected);
    EXPECT_EQ(value.bEstPositif(), std::string_view(expected).find('-') == std::string_view::npos) << expected;
  }
}

TEST_F(Value, TypedReadersRefuseOtherTypesAndNull) {
  int32_t integer = 0;
  EXPECT_EQ(CXValeur::Of(kInt8, uint8_t{0xFF}).nGetEntier(integer), kValueOk);
  EXPECT_EQ(integer, -1);
  EXPECT_EQ(CXValeur::Of(kUInt8, uint8_t{0xFF}).nGetEntier(integer), kValueOk);
  EXPECT_EQ(integer, 255);
  EXPECT_EQ(CXValeur::UInt32(1).nGetEntier(integer), kValueUnsupported);
  EXPECT_EQ(integer, 0);

  uint32_t word = 0;
  EXPECT_EQ(CXValeur::UInt32(3'000'000'000).nGetEntier32(word), kValueOk);
  EXPECT_EQ(CXValeur::Null(kInt32).nGetEntier32(word), kValueUnsupported);
  EXPECT_EQ(word, 3'000'000'000);

  double real = 0;
  EXPECT_EQ(CXValeur(1).nGetReel(real), kValueUnsupported);
  EXPECT_EQ(CXValeur::Null(kInt32).nGetReel(real), kValueIsNull);
  CXDateHeure moment;
  EXPECT_EQ(CXValeur::DateTime({2024, 2, 29, 8}).nGetDateHeure(moment), kValueOk);
  EXPECT_EQ(moment, CXDateHeure(2024, 2, 29, 8));

  EXPECT_EQ(CXValeur::Text(u"42").nEnEntier(), 42);
  EXPECT_EQ(CXValeur::Text(u"many").nEnEntier(), 0);
}

TEST_F(Value, ConversionKeepsTheFlagsAndAFailedOneTheValue) {
  CXValeur value = Flagged(CXValeur(5), kNullValueFlag);
  EXPECT_EQ(value.nConvertit(kText), kValueOk);
  EXPECT_EQ(Describe(value), "272:5");
  EXPECT_EQ(value.nConvertit(kObject), kValueUnsupported);
  EXPECT_EQ(Describe(value), "272:5");

  gpfnConversionDepassementExt = nullptr;
  EXPECT_EQ(value.nConvertit(kText), kValueOk);
  EXPECT_EQ(value.nConvertit(kInt32), kValueUnsupported);
}

TEST_F(Value, TheTextOfAValueUsesTheScratchOnlyToConvert) {
  CXValeur scratch;
  const CXValeur text = CXValeur::Text(u"ab");
  EXPECT_EQ(pszValeurEnTexte(text, scratch), text.payload().InPlace<CXChaine>().c_str());
  EXPECT_EQ(TextView(pszValeurEnTexte(CXValeur(2.5), scratch)), u"2.5");
  EXPECT_EQ(TextView(pszValeurEnTexte(CXValeur::Object(nullptr), scratch)), u"");
}

}  // namespace
}  // namespace kz
