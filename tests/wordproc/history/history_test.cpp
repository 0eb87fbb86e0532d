/*
 * Drives a document's undo history through its editor and checks how edits fall into steps, how
 * groups and rejected commands behave, and when the document counts as modified. The fixture hands
 * a counter to the document before a test body runs, so Take() tells how many state notifications
 * came since the previous Take(). Counts() pairs the undo steps with the redo steps, in that
 * order.
 */
#include "tests/wordproc/support/document_test.h"
#include "tests/wordproc/support/event_counter.h"

namespace kz {
namespace {

class HistoryTest : public DocumentTest {
 protected:
  HistoryTest() { document_->vpclEcouteEtat(events_.get()); }

  // A step of its own.
  void Prepend(const char16_t* text) { Editor().vRemplaceTexte(text, 0, 0); }
  std::pair<int, int> Counts() { return {Editor().vnNombreAnnulations(), Editor().vnNombreRetablissements()}; }
  bool Modified() { return document_->vbEstModifie(); }
  CHistoriqueCommandes& History() { return document_->History(); }

  const Ref<EventCounter> events_ = MakeRef<EventCounter>();
};

TEST_F(HistoryTest, AWordOrANumberIsUndoneAtOnce) {
  Positions().PlaceCurseur(0);
  for (const char16_t key : std::u16string_view(u"aéж 12d")) Editor().vSaisit(std::u16string(1, key));
  // Seven keys make four steps: the three letters, the space, the two digits and the last letter.
  ASSERT_EQ(Counts(), std::pair(4, 0));

  for (const std::u16string left : {u"aéж 12", u"aéж ", u"aéж", u""}) {
    Editor().Annule();
    EXPECT_EQ(Text(), left);
    EXPECT_EQ(Caret(), (TextSpan{static_cast<int>(left.size()), 0}));
  }
  // The fifth Refait finds nothing left to redo and must change neither text nor caret.
  for (int step = 0; step < 5; ++step) Editor().Refait();
  EXPECT_EQ(Text(), u"aéж 12d");
  EXPECT_EQ(Caret(), (TextSpan{7, 0}));
}

TEST_F(HistoryTest, TypingMergesOnlyWhereItLeftOff) {
  Editor().vRemplaceTexte(u"a\r\nb", 0, 0);
  Editor().vRemplaceTexte(u"c", 3, 0);
  EXPECT_EQ(Counts().first, 1) << "CR LF is one position";
  Editor().vRemplaceTexte(u"d", 1, 0);
  EXPECT_EQ(Counts().first, 2);
  Editor().FinFusion();
  // Position 2 directly follows the "d" at 1, so FinFusion alone keeps this edit a separate step.
  Editor().vRemplaceTexte(u"e", 2, 0);
  EXPECT_EQ(Counts().first, 3);
}

TEST_F(HistoryTest, OnlyTheSavedStateIsNotModified) {
  Prepend(u"a");
  EXPECT_TRUE(Modified());
  Editor().Annule();
  EXPECT_FALSE(Modified());
  Editor().Refait();
  History().MarqueEnregistre();
  Prepend(u"b");
  EXPECT_TRUE(Modified());
  Editor().Annule();
  EXPECT_FALSE(Modified());
  // Going back past the saved state counts as a modification too.
  Editor().Annule();
  EXPECT_TRUE(Modified());
  Editor().Refait();
  EXPECT_FALSE(Modified());

  // The new step drops the undone "b" from the redo side, which leaves "a" and "c" to undo.
  Prepend(u"c");
  EXPECT_EQ(Counts(), std::pair(2, 0));
  events_->Take();
  History().Vide(true);
  EXPECT_EQ(Counts(), std::pair(0, 0));
  EXPECT_FALSE(Modified());
  EXPECT_EQ(events_->Take(), 1);
}

TEST_F(HistoryTest, NestedGroupsAreOneStepAndOneNotification) {
  Prepend(u"-");
  Editor().Annule();
  events_->Take();

  Editor().DebutGroupe();
  Editor().FinGroupe();
  // No group is open any more; the surplus call must not disturb the step that waits for redo.
  Editor().FinGroupe();
  EXPECT_EQ(Counts(), std::pair(0, 1)) << "an empty group leaves no trace";

  Editor().DebutGroupe();
  Editor().DebutGroupe();
  for (const char16_t* text : {u"c", u"b\r\n", u"a"}) Prepend(text);
  Editor().FinGroupe();
  EXPECT_EQ(events_->Take(), 0);
  Editor().FinGroupe();
  EXPECT_EQ(events_->Take(), 1);
  EXPECT_EQ(Counts(), std::pair(1, 0));

  Editor().Annule();
  EXPECT_EQ(Outline(), u"|");
  Editor().Refait();
  EXPECT_EQ(Outline(), u"ab|c|");
}

TEST_F(HistoryTest, UndoAndRedoFirstCloseAnOpenGroup) {
  Prepend(u"stale");
  Editor().Annule();
  Editor().DebutGroupe();
  Prepend(u"a");
  // Closing the group records "a", which drops "stale", so there is nothing to redo.
  Editor().Refait();
  EXPECT_EQ(Text(), u"a");

  Editor().DebutGroupe();
  Editor().DebutGroupe();
  Prepend(u"b");
  Editor().Annule();
  EXPECT_EQ(Text(), u"a");
  Editor().Refait();
  Prepend(u"c");
  // Both levels were closed by Annule: with one still open, "c" would not count as a third step.
  EXPECT_EQ(Counts(), std::pair(3, 0));
}

TEST_F(HistoryTest, WhatIsNotRecordedLeavesTheStacksAlone) {
  Prepend(u"a");
  Editor().Annule();
  events_->Take();
  {
    const CHistoriqueCommandes::Suspension layout(History(), CHistoriqueCommandes::Author::kLayout);
    Prepend(u"b");
  }
  EXPECT_FALSE(Modified());
  EXPECT_EQ(events_->Take(), 0);

  // Unlike the suspension above, edits made with recording off still mark the document and notify.
  Editor().vActiveEnregistrement(false);
  Prepend(u"c");
  EXPECT_TRUE(Modified());
  EXPECT_EQ(events_->Take(), 1);
  EXPECT_EQ(Counts(), std::pair(0, 1));
  EXPECT_EQ(Text(), u"cb");
}

TEST_F(HistoryTest, ACommandThatGivesUpIsRolledBack) {
  struct GivesUp final : RecordingCommand {
    explicit GivesUp(int& undone) : undone_(undone) {}
    bool Apply(CGroupeAnnulation& undo) override {
      // The undo action is registered before the command fails, so Run has something to roll back,
      // exactly once.
      undo.Ajoute(UndoWith([this] { ++undone_; }));
      return false;
    }
    int& undone_;
  };
  int undone = 0;
  EXPECT_FALSE(History().Run<GivesUp>(undone));
  EXPECT_EQ(undone, 1);
  EXPECT_EQ(Counts(), std::pair(0, 0));
  EXPECT_FALSE(Modified());
  EXPECT_EQ(events_->Take(), 0);
}

}  // namespace
}  // namespace kz
