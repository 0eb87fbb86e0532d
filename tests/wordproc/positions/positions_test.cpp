/*
 * Checks that spans of text keep to their text while edits, undo and reloading change the document
 * under them. The first test works on the shift arithmetic alone; the others drive a document
 * through its editor and its registry of positions, and read back the caret, the highlight or free
 * ranges. Spans carry a signed length, so a negative one runs backwards from its start.
 */
#include "tests/wordproc/support/document_test.h"
#include "wordproc/positions/adjustment.h"

namespace kz {
namespace {

TEST(IntervalEdits, AStretchFollowsItsText) {
  constexpr IntervalEdit kInsert = IntervalEdit::Insertion(5, 3);
  constexpr IntervalEdit kRemove = IntervalEdit::Removal(5, 3);
  // Goes from 8 back over 3 characters and leaves 1 of them, so a position at 7 is pulled to the
  // new end at 6, while one at 5 stays.
  constexpr IntervalEdit kShrink{8, -3, -2};
  // Each end shifts on its own: after the removal of 5 to 8, {10, -4} has its ends at 7 and 5,
  // hence {7, -2}. An end right at an insertion goes behind the new text, so {3, 2} grows to {3,
  // 5}.
  const struct {
    IntervalEdit edit;
    TextSpan before;
    TextSpan after;
  } cases[] = {
      {kInsert, {4, 0}, {4, 0}}, {kInsert, {5, 0}, {8, 0}},    {kInsert, {3, 4}, {3, 7}}, {kInsert, {3, 2}, {3, 5}},
      {kRemove, {5, 0}, {5, 0}}, {kRemove, {6, 0}, {5, 0}},    {kRemove, {9, 0}, {6, 0}}, {kRemove, {6, 4}, {5, 2}},
      {kRemove, {3, 4}, {3, 2}}, {kRemove, {10, -4}, {7, -2}}, {kShrink, {5, 0}, {5, 0}}, {kShrink, {7, 0}, {6, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecaleIntervalle(c.before, c.edit), c.after) << c.before.start << ", " << c.before.length;
  }
}

struct MoveCounter final : IPositionListener {
  void Notify(IPositionCurseur&) override { ++moves; }
  int moves = 0;
};

struct PositionLister final : IHostPositionVisitor {
  bool VisitPosition(IPositionCurseur& position) override {
    spans.push_back({position.nGetPosition(), position.nGetLongueur()});
    // False lets the walk go on: a test below gets two spans from one walk.
    return false;
  }
  std::vector<TextSpan> spans;
};

class PositionsTest : public DocumentTest {
 protected:
  std::vector<TextSpan> Offered() {
    PositionLister lister;
    Positions().ParcoursPourHote(&lister);
    return lister.spans;
  }
};

TEST_F(PositionsTest, TheCaretTellsOfEachMoveOnce) {
  const auto counter = MakeRef<MoveCounter>();
  document_->vpclEcoutePositions(counter.get());
  EXPECT_TRUE(Offered().empty());

  Positions().PlaceCurseur(5);
  Positions().EtendSelection(2);
  EXPECT_EQ(Caret(), (TextSpan{5, -3}));
  Positions().PlaceCurseur(5);
  Positions().PlaceCurseur(5);
  // The first placing, the extension and the collapse of the selection count; placing the caret
  // where it already stands does not.
  EXPECT_EQ(counter->moves, 3);

  IPositionCurseur& caret = Positions().Caret();
  caret.DeplaceLignes(1);
  EXPECT_EQ(document_->ExistingLayout(), nullptr);
  // The end of the text is asked of the layout, which comes into being for it.
  caret.DeplaceVers(TextBoundary::kDocumentEnd);
  EXPECT_NE(document_->ExistingLayout(), nullptr);
  caret.DeplaceVers(static_cast<TextBoundary>(8));
  EXPECT_EQ(counter->moves, 3) << "these need a laid-out text";
  caret.EtendVers(TextBoundary::kDocumentStart);
  EXPECT_EQ(Caret(), (TextSpan{5, -5}));
  caret.DeplaceCaracteres(-9);
  EXPECT_EQ(caret.nGetPosition(), 0);
}

TEST_F(PositionsTest, UndoPutsEveryRangeBackAndTheHighlightNeverMoves) {
  LoadText(u"0123456789");
  Positions().PlaceCurseur(6);
  Positions().SetSurlignage(7, 9);
  std::vector<std::pair<Ref<CPlageTexte>, TextSpan>> ranges;
  for (int start = 0; start <= 10; ++start) {
    for (int end = 0; end <= 10; ++end)
      ranges.push_back({pclCreePlage(*document_, start, end - start), {start, end - start}});
  }
  ranges.erase(ranges.begin() + 3);

  // Caret 6 lies in the replaced text and falls to 4, where old position 7 lands as well, so undo
  // cannot find the old spans by shifting back.
  Editor().vRemplaceTexte(u"x", 3, 4);
  EXPECT_EQ(Offered(), (std::vector<TextSpan>{{7, 2}, {4, 0}}));
  Editor().vRemplaceTexte(u"yyyy", 1, 0);
  const Ref<CPlageTexte> later = pclCreePlage(*document_, 1, 4);
  Editor().Annule();
  EXPECT_EQ(later->Span(), (TextSpan{1, 0}));
  Editor().Annule();
  EXPECT_EQ(Offered(), (std::vector<TextSpan>{{7, 2}, {6, 0}}));
  for (const auto& [range, span] : ranges) EXPECT_EQ(range->Span(), span);
}

TEST_F(PositionsTest, ARangeThatDoesNotMoveStillSeesTheNewTree) {
  LoadText(u"a\r\nb");
  Editor().vRemplaceTexte(u"\t", 0, 1);
  const Ref<CPlageTexte> range = pclCreePlage(*document_, 0, 1);
  EXPECT_EQ(AsText(range->ActualisePlage().front().item), nullptr);
  Editor().Annule();
  // The span is still {0, 1}, but the tab there is text again, so the range has to look up its
  // items anew.
  EXPECT_NE(AsText(range->ActualisePlage().front().item), nullptr);

  EXPECT_EQ(range->Paragraphs().size(), 1u);
  range->SetLongueur(3);
  EXPECT_EQ(range->Paragraphs().size(), 2u);
}

TEST_F(PositionsTest, WhatOutlivesTheContentOrTheDocumentDoesNothing) {
  LoadText(u"abc");
  Ref<CPlageTexte> stale = pclCreePlage(*document_, 1, 2);
  LoadText(u"defgh");
  const Ref<CPlageTexte> live = pclCreePlage(*document_, 1, 2);
  Editor().vRemplaceTexte(u"x", 0, 0);
  EXPECT_EQ(stale->Span(), (TextSpan{1, 2}));
  EXPECT_TRUE(stale->ActualisePlage().empty());
  stale = nullptr;
  Editor().vRemplaceTexte(u"x", 0, 0);
  EXPECT_EQ(live->Span(), (TextSpan{3, 2}));

  const Ref<IEditeurDocument> editor = document_->vpclGetEditeur();
  const Ref<IRegistrePositions> positions = document_->vpclGetPositions();
  // The editor, the registry and the range are still held here, so they outlive the document and
  // calls on them must find nothing to work on.
  document_ = nullptr;
  editor->vSaisit(u"x");
  editor->Annule();
  positions->PlaceCurseur(1, SelectionUnit::kWord);
  EXPECT_EQ(editor->vnNombreAnnulations(), 0);
  EXPECT_EQ(live->Context(), nullptr);
}

}  // namespace
}  // namespace kz
