/*
 * Checks how a field instruction is parsed and how its switches shape the text of a result. The
 * fixture parses the switches, hands them to a result writer with a language, lets a date, number
 * or text function write, and joins the pieces into one string. Literal pieces appear in brackets,
 * so the expected strings also fix where a result is cut. The last test removes the host's unicode
 * manager to show which formats depend on it.
 */
#include <gtest/gtest.h>

#include "host/components/unicode/unicode_manager.h"
#include "tests/support/vm_fixture.h"
#include "wordproc/fields/date_picture.h"
#include "wordproc/fields/number_format.h"

namespace kz {
namespace {

constexpr std::u16string_view kFails = u"(fails)";
const CXDateHeure kTuesday(2024, 3, 5, 13, 5, 9);

TEST(FieldInstruction, ReadsTheKeywordAndItsSwitches) {
  // The last switch of each sort wins, so Caps then Upper gives upper case, and roman then OrdText
  // gives ordinal words. An unquoted picture ends at the next backslash, while a quoted one may
  // hold \\* as plain text.
  const struct {
    std::u16string_view text;
    FieldSwitches switches;
  } cases[] = {
      {u" PAGE ", {}},
      {u"PAGE\\*Arabic\\*MERGEFORMAT", {.number_style = NumberStyle::kArabic, .merge_format = true}},
      {u"PAGE \\* Caps \\* roman \\* Upper \\* OrdText",
       {.letter_case = FieldCase::kUpper, .number_style = NumberStyle::kOrdinalText}},
      {u"PAGE \\@ d.M\\# \"0 \\* x\" ", {.date_picture = u"d.M", .numeric_picture = u"0 \\* x"}},
      {u"PAGE \\@", {}},
  };
  for (const auto& c : cases) {
    const auto instruction = ParseFieldInstruction(c.text);
    EXPECT_TRUE(instruction && instruction->keyword == u"PAGE" && instruction->switches == c.switches)
        << Utf16ToUtf8(c.text);
  }
  // Style names are matched by case: roman and ROMAN are accepted elsewhere in these tests, Roman
  // is not. A \\* with nothing after it fails, although a bare \\@ is accepted.
  for (const auto* text : {u"AUTHOR x", u"PAGE \\* Roman", u"PAGE \\* Arabic2", u"PAGE \\*", u"PAGE \\", u"PAGE \\h",
                           u"DATE \\@ \"d", u"DATE \\@ d M", u"PAGE\t"}) {
    EXPECT_FALSE(ParseFieldInstruction(text)) << Utf16ToUtf8(text);
  }
}

class FieldFormatTest : public VmTest {
 protected:
  FieldFormatTest() { vm_.components().Register(IUnicodeManager::kName, MakeRef<host::UnicodeManager>()); }

  // The result, with each literal between brackets.
  template <class Write>
  static std::u16string Result(std::u16string_view switches, std::u16string_view language, Write write) {
    LanguageServices services;
    // The switches may come without a keyword. Since value() throws when the parse fails, a result
    // of kFails always means that the writing failed.
    ResultWriter writer(ParseFieldInstruction(switches).value().switches, services, CXChaine(language));
    if (!write(writer)) return std::u16string(kFails);
    std::u16string shown;
    for (const ResultPiece& piece : writer.TakePieces()) {
      shown.append(piece.literal ? u"[" : u"").append(piece.text.view()).append(piece.literal ? u"]" : u"");
    }
    return shown;
  }

  static std::u16string Date(std::u16string_view switches, std::u16string_view language = u"fr-FR",
                             DatePart part = DatePart::kDate, const CXDateHeure& moment = kTuesday) {
    return Result(switches, language, [&](ResultWriter& writer) { return bFormatDateChamp(writer, part, moment); });
  }

  static std::u16string Number(std::u16string_view switches, const CXValeur& value,
                               std::u16string_view language = u"de-DE") {
    return Result(switches, language, [&](ResultWriter& writer) { return bFormatNombreChamp(writer, value); });
  }

  static std::u16string Name(std::u16string_view switches, std::u16string_view name) {
    return Result(switches, u"fr-FR", [&](ResultWriter& writer) { return writer.bTexteEnPieces(CXChaine(name)); });
  }
};

TEST_F(FieldFormatTest, ATextTakesItsCaseAndIsCutIntoWords) {
  EXPECT_EQ(Name(u"", u"jean-paul, 2é"), u"jean[-]paul[, ]2é");
  EXPECT_EQ(Name(u"\\* Upper", u"zoé-paul"), u"ZOÉ[-]PAUL");
  EXPECT_EQ(Name(u"\\* Lower", u"ZOÉ"), u"zoé");
  // Caps raises first letters and leaves the others, so mcCoy becomes McCoy. FirstCap passes over
  // the bracket to reach its letter.
  EXPECT_EQ(Name(u"\\* Caps", u"jean-paul mcCoy"), u"Jean[-]Paul[ ]McCoy");
  EXPECT_EQ(Name(u"\\* FirstCap", u"(élise-paul McCoy"), u"[(]Élise[-]paul[ ]McCoy");
}

TEST_F(FieldFormatTest, DatePictures) {
  // Letters are taken in the longest group known, and the rest is read anew: MMMMM is mars then 3,
  // HHH is 13 then 13, and yyy is 24 with a literal y left over. The case of a pair must agree, so
  // Yy is two literals. MM is the month and mm the minutes; hh counts twelve hours, which makes 13
  // into 01. An unclosed quote fails.
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"\\@ dd/MM/yyyy", u"05[/]03[/]2024"},
      {u"\\@ \"dddd d MMMM YY\"", u"mardi[ ]5[ ]mars[ ]24"},
      {u"\\@ DDDMMM \\* Upper", u"MAR.MARS"},
      {u"\\@ H:m:s-hh:mm:SS", u"13[:]5[:]9[-]01[:]05[:]09"},
      {u"\\@ yyy", u"24[y]"},
      {u"\\@ MMMMMYyHHH", u"mars3[Y][y]1313"},
      {u"\\@ \"'le' d''\"", u"[le][ ]5"},
      {u"\\@ \"('le' d 'DU' MMMM\" \\* FirstCap", u"[(][Le][ ]5[ ][du][ ]Mars"},
      {u"\\@ \"d 'DE'\" \\* FirstCap", u"5[ ][de]"},
      {u"\\@ aabPp", u"[a][a][b][P][p]"},
      {u"\\@ \"h AM/PM\"", kFails},
      {u"\\@ a/p", kFails},
      {u"\\@ bb", kFails},
      {u"\\@ วว", kFails},
      {u"\\@ 'abc", kFails},
  };
  for (const auto& [switches, result] : cases) EXPECT_EQ(Date(switches), result) << Utf16ToUtf8(switches);
  // On the twelve-hour count midnight is 0 and noon is 12. Digits need no language, hence the
  // empty tag.
  EXPECT_EQ(Date(u"\\@ hh", u"", DatePart::kTime, CXDateHeure(2024, 3, 5, 0, 7, 0)), u"00");
  EXPECT_EQ(Date(u"\\@ h", u"", DatePart::kTime, CXDateHeure(2024, 3, 5, 12, 7, 0)), u"12");
}

TEST_F(FieldFormatTest, WithoutAPictureTheLanguageDecides) {
  EXPECT_EQ(Date(u""), u"05[/]03[/]2024");
  EXPECT_EQ(Date(u"", u"en-US"), u"3[/]5[/]24");
  // The first twelve characters end with the bracket that opens the literal after the year; its
  // wording is left unchecked.
  EXPECT_EQ(Date(u"", u"bg-BG").substr(0, 12), u"5[.]03[.]24[");
  EXPECT_EQ(Date(u"", u"fr-FR", DatePart::kTime), u"13[:]05");
  EXPECT_EQ(Date(u"", u"fr-CA", DatePart::kTime), u"13[ ][h][ ]05");
  EXPECT_EQ(Date(u"", u"en-US", DatePart::kTime), kFails);
}

TEST_F(FieldFormatTest, NumberStyles) {
  // A number style overrides a numeric picture, so -7 is not padded to three digits. Halves round
  // upwards: 2.5 gives 3 and -2.5 gives -2. Letters repeat after Z, so 28, which is 26 + 2, is BB.
  // Zero in Roman is a space, and the last row is one more than a signed 32-bit integer holds.
  const struct {
    std::u16string_view switches;
    CXValeur value;
    std::u16string_view result;
  } cases[] = {
      {u"\\* Arabic \\# 000", CXValeur(-7), u"-7"},
      {u"\\* Arabic", CXValeur(2.5), u"3"},
      {u"\\* Arabic", CXValeur(-2.5), u"-2"},
      {u"\\* roman", CXValeur(4), u"iv"},
      {u"\\* ROMAN", CXValeur(0), u" "},
      {u"\\* ROMAN \\* Caps", CXValeur(14), u"Xiv"},
      {u"\\* roman", CXValeur(40000), kFails},
      {u"\\* ALPHABETIC", CXValeur(28), u"BB"},
      {u"\\* ALPHABETIC \\* Lower", CXValeur(3), u"c"},
      {u"\\* alphabetic", CXValeur(-1), kFails},
      {u"\\* Ordinal", CXValeur(22), u"22nd"},
      {u"\\* CardText \\* FirstCap", CXValeur(21), u"Twenty-one"},
      {u"\\* OrdText \\* Upper", CXValeur(3), u"THIRD"},
      {u"\\* CardText", CXValeur::Int64(int64_t{1} << 31), kFails},
  };
  for (const auto& c : cases) EXPECT_EQ(Number(c.switches, c.value, u"en-GB"), c.result) << Utf16ToUtf8(c.switches);
}

TEST_F(FieldFormatTest, NumericPictures) {
  // The sections are for positive, negative and zero numbers. Rounding is done on the decimal
  // digits, so 99.995 carries to 100,00. An unused # becomes a space, x drops the digits to its
  // left, and 00 never cuts a longer number. A quoted ; or , is plain text.
  const struct {
    std::u16string picture;
    std::u16string_view number;
    std::u16string_view result;
  } cases[] = {
      {u"", u" - 5.25 ", u"-5.25"},
      {u"0,00", u"3.14159", u"3,14"},
      {u"0,00", u"99.995", u"100,00"},
      {u"0", u"2.5", u"3"},
      {u"#.#0", u"99998", u"999.98"},
      {u"##0", u"7", u"  7"},
      {u"0;(0);'nul'", u"-5", u"(5)"},
      {u"0;(0);'nul'", u"5", u"5"},
      {u"0;(0);'nul'", u"0", u"nul0"},
      {u"0,0;(0,0);'nul'", u"-0.5", u"(0,5)"},
      {u"00;", u"-5", u"-5"},
      {u"x0", u"123", u"23"},
      {u"00", u"123", u"123"},
      {u"+0", u"123", u"+123"},
      {u"-0", u"123", u" 123"},
      {u"0-", u"-4", u"4-"},
      {u"'box;,'0", u"123", u"box;,123"},
      {u"0,0#x0' €'", u"1.5", u"1,5 0 €"},
      {u"p,0", u"12.34", u"p12,3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Number(u"\\# \"" + c.picture + u"\"", CXValeur::Text(c.number)), c.result) << Utf16ToUtf8(c.picture);
  }
  // In a picture the dot groups and the comma starts the decimals whatever the language, which
  // decides only the separators written: 1234 comes out as 1,234.0.
  EXPECT_EQ(Number(u"\\# #.##0,0", CXValeur(1234), u"en-US"), u"1,234.0");
}

TEST_F(FieldFormatTest, WithoutTheHostsServicesOnlyWhatNeedsThemFails) {
  vm_.components().Register(IUnicodeManager::kName, nullptr);
  EXPECT_EQ(Date(u"\\@ d/M"), u"5[/]3");
  EXPECT_EQ(Number(u"", CXValeur(12)), u"12");
  EXPECT_EQ(Number(u"\\* ROMAN", CXValeur(12)), u"XII");
  // These need a language pattern, a month name and a case service; d/M above needs digits alone.
  // A numeric picture fails even when it has no separator, as \\# 0 shows.
  for (const auto* switches : {u"", u"\\@ MMM", u"\\@ d/M \\* Upper"}) EXPECT_EQ(Date(switches), kFails);
  for (const auto* switches : {u"\\# 0", u"\\* CardText"}) EXPECT_EQ(Number(switches, CXValeur(1)), kFails);
  EXPECT_EQ(Name(u"\\* Upper", u"a"), kFails);
}

}  // namespace
}  // namespace kz
