/*
 * Checks how list levels are read and written through an accessor bound to one paragraph, and
 * changed by the editor when the caret is at a label. Levels count from 1 here, one more than
 * w:ilvl, and 0 means that the paragraph is in no list. A label takes one position in the text, so
 * a change that removes it also shifts the spans behind it, and undo shifts them back.
 */
#include "wordproc/setters/list_level.h"

#include "tests/wordproc/setters/setter_test.h"

namespace kz {
namespace {

class ListLevel : public SetterTest {
 protected:
  // List 1 has three levels, and style "S" is at its first.
  void LoadList(const std::string& body) {
    Load(WithStyle("<w:pPr>" + Numbered() + "</w:pPr>", body)
             .Part(ETypeNoeudDocx::kNumberingPart,
                   R"(<w:abstractNum w:abstractNumId="0"><w:lvl w:ilvl="0"/><w:lvl w:ilvl="1"/><w:lvl w:ilvl="2"/>)"
                   R"(</w:abstractNum><w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num>)"));
  }
  Ref<CAccesNumerotation> Accessor(int paragraph = 0) { return SetterOf<CAccesNumerotation>(paragraph); }
};

TEST_F(ListLevel, AWriteMovesAListItemAndLeavesOtherParagraphsAlone) {
  const std::string switched_off = kStyled + R"(<w:numPr><w:numId w:val="0"/></w:numPr>)";
  // A write can move or remove an item but cannot put a paragraph into a list. 9 is cut to 3, the
  // deepest level defined, and a negative level counts as 0.
  const struct {
    const char* name;
    std::string properties;
    int before, written, after;
  } cases[] = {
      {"down", Numbered(0), 1, 2, 2},
      {"the same level", Numbered(1), 2, 2, 2},
      {"out of the list", Numbered(1), 2, 0, 0},
      {"a negative level", Numbered(1), 2, INT32_MIN, 0},
      {"beyond the deepest level", Numbered(0), 1, 9, 3},
      {"in a list that is not defined", R"(<w:numPr><w:numId w:val="7"/></w:numPr>)", 1, 2, 0},
      {"numbered by its style", kStyled, 1, 3, 3},
      {"in no list", "", 0, 1, 0},
      {"switched off", switched_off, 0, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadList(P(R("a"), c.properties));
    const ZipEntries original = Stored();
    EXPECT_EQ(Accessor()->nGetNiveau(), c.before);
    EXPECT_EQ(ChangeListLevel(*Accessor(), c.written), c.after != c.before);
    EXPECT_EQ(Accessor()->nGetNiveau(), c.after);
    ExpectUndoesTo(original);
  }
}

TEST_F(ListLevel, PositionsFollowALabelThatGoes) {
  LoadList(P(R("ab"), Numbered()) + P(R("cd")));
  const Ref<CAccesNumerotation> accessor = Accessor();
  // The outline is #ab|cd|, so cd starts at 4 and, without the label, at 3.
  const Ref<CPlageTexte> range = pclCreePlage(*document_, 4, 2);
  ChangeListLevel(*accessor, 0);
  EXPECT_EQ(range->Span(), (TextSpan{3, 2}));
  EXPECT_EQ(Editor().TexteDePlage(3, 2), CXChaine(u"cd"));
  Undo();
  EXPECT_EQ(range->Span(), (TextSpan{4, 2}));

  LoadList(P(R("ab"), Numbered()));
  // The accessor is still bound to the paragraph of the first load.
  EXPECT_EQ(accessor->nGetListe(), -1);
  EXPECT_FALSE(ChangeListLevel(*accessor, 2));
}

TEST_F(ListLevel, KeysAtALabelChangeTheLevel) {
  LoadList(P(R("a"), Numbered()));
  const ZipEntries original = Stored();
  Positions().PlaceCurseur(1);
  Editor().vTabulation(1);
  EXPECT_EQ(Body(), P(R("a"), Numbered(1)));

  Positions().PlaceCurseur(0);
  // The two calls at 0 together bring the level up by one and leave one step, which makes three
  // with the tab and the removal below.
  Editor().vSupprime(1);
  Editor().vSupprime(1);
  EXPECT_EQ(Body(), P(R("a"), Numbered(0)));

  Positions().PlaceCurseur(1);
  Editor().vSupprime(1);
  EXPECT_EQ(Outline(), u"a|");
  EXPECT_EQ(Caret(), (TextSpan{0, 0}));
  EXPECT_EQ(Steps(), 3);
  ExpectUndoesTo(original);
}

}  // namespace
}  // namespace kz
