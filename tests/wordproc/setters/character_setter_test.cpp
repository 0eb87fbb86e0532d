/*
 * Checks how character formatting is read and written through setters bound to a range, to a
 * paragraph mark or to one run item. A typical test loads markup, keeps the stored parts, writes
 * through a setter, compares the body and then checks that undo leads back to the kept parts.
 * Setters stay bound to the content they were made for, so after a new load they read fallback
 * values and their writes fail. The last test compares reads of single positions with a plain
 * array of flags.
 */
#include <cmath>
#include <random>

#include "tests/wordproc/setters/setter_test.h"
#include "wordproc/setters/range_setter.h"

namespace kz {
namespace {

using Setter = CModificateurFormatCaractere;
using testing::HasSubstr;

const std::string kBold = R"(<w:b w:val="1"/>)";
const std::string kItalic = "<w:i/>";

class CharacterSetter : public SetterTest {
 protected:
  Ref<Setter> Range(int start, int length) {
    const CVerrouDocument lock(*document_);
    return MakeRef<CModificateurFormatCaracterePlage>(document_.get(),
                                                      MakeRef<CPlageTexte>(*document_, TextSpan{start, length}));
  }
  Ref<Setter> Mark(int paragraph) { return SetterOf<CModificateurFormatCaractereParagraphe>(paragraph); }
  Ref<Setter> FirstItem(int paragraph) {
    const CVerrouDocument lock(*document_);
    return MakeRef<CModificateurFormatCaractereTexte>(document_.get(), FirstRunContentOf(Paragraph(paragraph)));
  }
  static bool Embolden(const Ref<Setter>& setter, int32_t on = 1) {
    return ChangeProperty<&Setter::vpiSetGras>(*setter, on);
  }

  // A run of any content.
  static std::string Run(const std::string& content, const std::string& properties = {}) {
    return "<w:r>" + (properties.empty() ? "" : "<w:rPr>" + properties + "</w:rPr>") + content + "</w:r>";
  }
  static std::string Link(const std::string& content) {
    return R"(<w:hyperlink w:anchor="x">)" + content + "</w:hyperlink>";
  }
};

TEST_F(CharacterSetter, ARangeChangesWhatItCoversAndNothingElse) {
  const std::string a = "<w:t>a</w:t>", b = "<w:t>b</w:t>", tab = "<w:tab/>";
  const struct {
    const char* name;
    std::string before;
    // Positions count UTF-16 units: the two emoji take 1 to 3 and 3 to 5, so {2, 2} covers half of
    // each and is widened to both. In the case with the empty paragraph, {1, 4} covers b, two
    // marks and c, but only the mark of the empty paragraph takes the format.
    TextSpan span;
    std::string after;
  } cases[] = {
      {"inside a text", P(R("abcdefg")), {2, 3}, P(R("ab") + R("cde", kBold) + R("fg"))},
      {"backwards", P(R("abc", kItalic)), {3, -1}, P(R("ab", kItalic) + R("c", kBold + kItalic))},
      {"inside a formatted text followed by an item",
       P(Run("<w:t>abcd</w:t>" + tab, kItalic)),
       {1, 2},
       P(Run(a, kItalic) + R("bc", kBold + kItalic) + Run("<w:t>d</w:t>" + tab, kItalic))},
      {"a whole run stays whole", P(Run(a + tab + b)), {0, 3}, P(Run(a + tab + b, kBold))},
      {"one item of a run", P(Run(a + tab + b)), {1, 1}, P(Run(a) + Run(tab, kBold) + Run(b))},
      {"from inside a text to the next item",
       P(Run("<w:t>ba</w:t>" + tab + b)),
       {1, 2},
       P(Run(b) + Run(a + tab, kBold) + Run(b))},
      {"inside a link", P(Link(R("abc")) + R("d")), {1, 1}, P(Link(R("a") + R("b", kBold) + R("c")) + R("d"))},
      {"only the marks of empty paragraphs",
       P(R("ab")) + P("") + P(R("cd")),
       {1, 4},
       P(R("a") + R("b", kBold)) + P("", "<w:rPr>" + kBold + "</w:rPr>") + P(R("c", kBold) + R("d"))},
      {"half a character at each end",
       P(R("a\U0001F600\U0001F601b")),
       {2, 2},
       P(R("a") + R("\U0001F600\U0001F601", kBold) + R("b"))},
      {"only a mark", P(R("a")), {1, 1}, P(R("a"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load(WithStyle("<w:rPr/>", c.before));
    const ZipEntries original = Stored();
    EXPECT_TRUE(Embolden(Range(c.span.start, c.span.length)));
    EXPECT_EQ(Body(), c.after);
    EXPECT_EQ(Stored()["word/styles.xml"], original.at("word/styles.xml"));
    ExpectUndoesTo(original);
  }
  // The last case leaves a text of one character, so this range lies beyond the end and changes
  // nothing.
  EXPECT_FALSE(Embolden(Range(7, 2)));
}

TEST_F(CharacterSetter, EachPropertyReadsBackOrAsMixedOrAsUnbound) {
  // A function parameter is no constant expression, so the setter's member pointer comes wrapped
  // in the type of set and is taken from there as a template argument. The getter is called at run
  // time and needs no such wrapper.
  const auto check = [&](auto get, auto set, auto value, auto mixed, auto unbound, const char* markup) {
    SCOPED_TRACE(markup);
    LoadBody(P(R("ab")) + P(Run("<w:tab/>")));
    const ZipEntries original = Stored();
    const Ref<Setter> whole = Range(0, 2), mark = Mark(0), item = FirstItem(1);
    for (const Ref<Setter>& setter : {Range(0, 1), mark, item}) {
      EXPECT_NE(std::invoke(get, *setter), value);
      EXPECT_TRUE(ChangeProperty<decltype(set)::value>(*setter, value));
      EXPECT_EQ(std::invoke(get, *setter), value);
    }
    EXPECT_THAT(Body(), HasSubstr(markup));
    // Only the first of the two letters was written, so the range over both holds two different
    // values.
    EXPECT_EQ(std::invoke(get, *whole), mixed);
    // A mark refuses the value it already has, while a run item takes it again.
    EXPECT_FALSE(ChangeProperty<decltype(set)::value>(*mark, value));
    EXPECT_TRUE(ChangeProperty<decltype(set)::value>(*item, value));
    ExpectUndoesTo(original);

    // The new load takes away the content the setters were bound to. The range then reads as mixed
    // and the mark as unbound; for the text colour these differ, automatic against black.
    LoadBody(P(R("ab")));
    EXPECT_EQ(std::invoke(get, *whole), mixed);
    EXPECT_EQ(std::invoke(get, *mark), unbound);
    for (const Ref<Setter>& setter : {whole, mark, item})
      EXPECT_FALSE(ChangeProperty<decltype(set)::value>(*setter, value));
  };
  const auto none = UnderlineStyle::kNone;
  const auto baseline = VerticalPosition::kBaseline;
  // Red is in the lowest byte of a Color, whereas the markup puts it first: FF0000.
  const Color red = 0x0000FF, automatic = kAutomaticColor;
  check(&Setter::vnGetGras, Writing<&Setter::vpiSetGras>(), 1, 2, 0, kBold.c_str());
  check(&Setter::vnGetItalique, Writing<&Setter::vpiSetItalique>(), 1, 2, 0, R"(<w:i w:val="1"/>)");
  check(&Setter::vnGetBarre, Writing<&Setter::vpiSetBarre>(), 1, 2, 0, R"(<w:strike w:val="1"/>)");
  check(&Setter::vGetPolice, Writing<&Setter::vpiSetPolice>(), CXChaine(u"Mono"), CXChaine(), CXChaine(),
        R"(w:ascii="Mono")");
  // Sizes in the markup are half points, so 11.5 becomes 23.
  check(&Setter::vdGetTaille, Writing<&Setter::vpiSetTaille>(), 11.5, 0.0, 0.0, R"(<w:sz w:val="23"/>)");
  check(&Setter::vGetCouleur, Writing<&Setter::vpiSetCouleur>(), red, automatic, kBlack,
        R"(<w:color w:val="FF0000"/>)");
  check(&Setter::vnGetSoulignement, Writing<&Setter::vpiSetSoulignement>(), UnderlineStyle::kDotDash, none, none,
        "dotDash");
  check(&Setter::vGetCouleurSoulignement, Writing<&Setter::vpiSetCouleurSoulignement>(), red, automatic, automatic,
        R"(w:color="FF0000")");
  check(&Setter::vGetSurlignage, Writing<&Setter::vpiSetSurlignage>(), red, automatic, automatic,
        R"(<w:highlight w:val="red"/>)");
  check(&Setter::vnGetPositionVerticale, Writing<&Setter::vpiSetPositionVerticale>(), VerticalPosition::kSubscript,
        baseline, baseline, "subscript");
}

TEST_F(CharacterSetter, UndoKeepsThemeValuesAndPinsNothingInherited) {
  Load(WithStyle(
      "<w:rPr><w:b/></w:rPr>",
      P(R("ab", R"(<w:rFonts w:asciiTheme="minorHAnsi"/><w:color w:val="112233" w:themeColor="accent1"/>)"), kStyled)));
  const ZipEntries original = Stored();
  const Ref<Setter> all = Range(0, 2);
  // The run has no bold of its own, only the style has. Undo must therefore take the written
  // element away, and not write the inherited value into the run.
  Embolden(all, 0);
  ChangeProperty<&Setter::vpiSetPolice>(*all, CXChaine(u"Mono"));
  ChangeProperty<&Setter::vpiSetCouleur>(*all, 0xFF);
  EXPECT_EQ(all->vnGetGras(), 0);
  ExpectUndoesTo(original);
}

TEST_F(CharacterSetter, AMarkIgnoresAFontThatDiffersOnlyInCaseAndSpaces) {
  LoadBody(P(R("a"), R"(<w:rPr><w:rFonts w:ascii="Mono"/></w:rPr>)"));
  EXPECT_FALSE(ChangeProperty<&Setter::vpiSetPolice>(*Mark(0), CXChaine(u" mono ")));
  EXPECT_EQ(Steps(), 0);
}

// A size is stored to the nearest half point, and no colour as the automatic one or the other way round, so a mark
// that already has what a value is stored as does not change.
TEST_F(CharacterSetter, AMarkIgnoresAValueThatIsStoredAsTheOneItHas) {
  LoadBody(P(R("a"), R"(<w:rPr><w:sz w:val="23"/><w:color w:val="auto"/></w:rPr>)"));
  const Ref<Setter> mark = Mark(0);
  // 11.3 points are 22.6 half points, stored as the 23 that is there.
  EXPECT_FALSE(ChangeProperty<&Setter::vpiSetTaille>(*mark, 11.3));
  for (const Color none : {kNoColor, kTransparentColor, kAutomaticColor}) {
    EXPECT_FALSE(ChangeProperty<&Setter::vpiSetCouleur>(*mark, none));
    EXPECT_FALSE(ChangeProperty<&Setter::vpiSetCouleurSoulignement>(*mark, none));
    EXPECT_FALSE(ChangeProperty<&Setter::vpiSetSurlignage>(*mark, none));
  }
  EXPECT_EQ(Steps(), 0);
  EXPECT_TRUE(ChangeProperty<&Setter::vpiSetTaille>(*mark, std::nan("")));
  // 11.8 gives 23.6 half points and 11.9 gives 23.8, both stored as 24, so only the first is a
  // change.
  EXPECT_TRUE(ChangeProperty<&Setter::vpiSetTaille>(*mark, 11.8));
  EXPECT_FALSE(ChangeProperty<&Setter::vpiSetTaille>(*mark, 11.9));
  EXPECT_TRUE(ChangeProperty<&Setter::vpiSetSurlignage>(*mark, 0x0000FF));
}

TEST_F(CharacterSetter, ARangeFollowsEditsButARedoGoesWhereTheWriteWent) {
  LoadBody(P(R("abcd")));
  const ZipEntries original = Stored();
  const Ref<CPlageTexte> range = pclCreePlage(*document_, 1, 2);
  const Ref<Setter> setter = MakeRef<CModificateurFormatCaracterePlage>(document_.get(), range);
  Editor().vRemplaceTexte(CXChaine(u"xy"), 0, 0);
  Embolden(setter);
  EXPECT_EQ(Body(), P(R("xya") + R("bc", kBold) + R("d")));
  // The range held b and c at 3 and 4 when the write was made. Undo and redo must keep to that
  // place and not ask the range, which now covers x.
  range->SetSpan({0, 1});
  ExpectUndoesTo(original);
}

TEST_F(CharacterSetter, ARedoFindsElementsThatWereMadeAnew) {
  LoadBody(P(R("a")));
  const ZipEntries original = Stored();
  // The paragraph of b exists only through this edit. Undoing it drops the elements the setters
  // were made for, and a redo builds new ones, on which the redone formatting has to land.
  Editor().vRemplaceTexte(CXChaine(u"\r\nb"), 1, 0);
  const Ref<Setter> mark = Mark(1), item = FirstItem(1);
  Embolden(mark);
  Embolden(item);
  ExpectUndoesTo(original);

  Undo(3);
  EXPECT_EQ(item->vnGetGras(), 0);
  // A failed first write lets || go on to the second, so both are tried.
  EXPECT_FALSE(Embolden(mark) || Embolden(item));
}

TEST_F(CharacterSetter, TextTypedAtACaretTakesTheTypingFormatInOneStep) {
  Load(WithStyle("<w:rPr><w:i/></w:rPr>", P(R("abc"), kStyled)));
  const ZipEntries original = Stored();
  const Ref<Setter> caret = Range(1, 0);
  {
    const CVerrouDocument lock(*document_);
    ASSERT_TRUE(caret->vbEstCurseur());
    EXPECT_FALSE(Range(1, 1)->vbEstCurseur() || Mark(0)->vbEstCurseur());
    // Sets the format for text yet to be typed at the caret. It counts as no step of its own, as
    // Steps() is 1 after the typing.
    Editor().pclGetFormatSaisie(caret->vnGetPositionCurseur(), *caret->vpiGetFormatCurseur()).vSetGras(true);
  }
  Editor().vRemplaceTexte(CXChaine(u"X\t"), 1, 0);
  EXPECT_EQ(Body(), P(R("a") + R("X", kBold) + Run("<w:tab/>", kBold) + R("bc"), kStyled));
  EXPECT_EQ(Steps(), 1);
  ExpectUndoesTo(original);
}

TEST_F(CharacterSetter, RandomRangesAgreeWithAFlagForEachPosition) {
  const std::string mixed = Run("<w:t>abc</w:t><w:tab/><w:t>de</w:t><w:br/>") + Link(R("fgh", kItalic) + R("ij"));
  LoadBody(P(mixed) + P("") + P(mixed + R("k"), Numbered()));
  const ZipEntries original = Stored();
  const std::u16string outline = Outline();
  std::vector<int> bold(outline.size());
  // A fixed seed makes the rounds the same in each run.
  std::mt19937 random(7);
  for (int round = 0; round < 60; ++round) {
    const int start = random() % outline.size(), length = 1 + random() % 6, on = random() % 2;
    Embolden(Range(start, length), on);
    for (int position = 0; position < std::ssize(outline); ++position) {
      if (position >= start && position < start + length) bold[position] = on;
      // A label has no format here, and a mark only in an empty paragraph, where the position
      // before it is a mark too. Position 0 holds a letter, so the look back never leaves the
      // string.
      const bool has_format = outline[position] != u'#' && (outline[position] != u'|' || outline[position - 1] == u'|');
      ASSERT_EQ(Range(position, 1)->vnGetGras(), has_format ? bold[position] : Setter::kMixed) << position;
    }
  }
  EXPECT_EQ(Outline(), outline);
  ExpectUndoesTo(original);
}

}  // namespace
}  // namespace kz
