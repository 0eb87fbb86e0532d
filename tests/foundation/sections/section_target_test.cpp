/*
 * Checks page setup changes made through a section target, which come back as undo records.
 * CCibleSection writes to the one section it finds, while CCibleSectionAnnulable writes to those
 * the document collects. Sizes and margins are given as for an upright page and turned for a
 * landscape section. The fixture plays the document and owns both fake sections and the listener
 * list.
 */
#include "foundation/sections/section_target.h"

#include <gtest/gtest.h>

namespace kz {
namespace {

using enum PageOrientation;
using enum SectionBreak;

struct Page {
  Size size;
  Edges margins;
  PageOrientation orientation;
  SectionBreak kind;
  bool operator==(const Page&) const = default;
};

constexpr Page kUpright{{210000, 297000}, {20000, -10000, 30000, 40000}, kPortrait, kContinuous};
// The upright page after a turn: width and height swap, and the margins move one place, so {a, b,
// c, d} becomes {b, c, d, a}. The negative second margin, -10000, arrives as 10000.
constexpr Page kTurned{{297000, 210000}, {10000, 30000, 40000, 20000}, kLandscape, kContinuous};

// Keeps its width in tens, as a real section keeps lengths in a coarser unit.
struct FakeSection final : IPageSetup {
  explicit FakeSection(const Page& initial) : page(initial) {}

  Size GetPageSize() const override { return page.size; }
  // Integer division drops the last digit: 210001 is stored as 210000.
  void SetPageSize(const Size& size) override { page.size = {size.width / 10 * 10, size.height}; }
  Edges GetPageMargins() const override { return page.margins; }
  void SetPageMargins(const Edges& margins) override { page.margins = margins; }
  PageOrientation GetOrientation() const override { return page.orientation; }
  void SetOrientation(PageOrientation orientation) override { page.orientation = orientation; }
  SectionBreak vnGetTypeSaut() const override { return page.kind; }
  void vSetTypeSaut(SectionBreak kind) override { page.kind = kind; }
  Ref<IAnnulation> PrepareWrite(Property) override {
    ++prepared;
    // The count returns to 0 once the preparations have been undone, which the tests use to find
    // one left open.
    return UndoWith([this] { --prepared; });
  }

  Page page;
  int prepared = 0;
};

struct SectionTarget : testing::Test, ISectionedDocument {
  CListeEcouteurs& DetachListeners() override { return listeners; }
  std::vector<IPageSetup*> CollectSections() override { return {&first, &second}; }

  template <class Target>
  Ref<CCibleSection> Over(FakeSection& section) {
    // The lambda refers to a fixture member, not to the parameter itself, so it stays valid after
    // this function returns.
    return MakeRef<Target>(this, [&section] { return &section; });
  }

  CListeEcouteurs listeners;
  FakeSection first{kUpright};
  FakeSection second{kTurned};
};

TEST_F(SectionTarget, TurningOneSectionIsOneChangeThatUndoesOnce) {
  const auto undo = Over<CCibleSection>(first)->pclFixeOrientation(kLandscape);
  // Turning a single section also changes its break from continuous to next page.
  EXPECT_EQ(first.page, (Page{kTurned.size, kTurned.margins, kLandscape, kNextPage}));
  undo->Annule();
  EXPECT_EQ(first.page, kUpright);
  EXPECT_EQ(first.prepared, 0);

  first.page = kTurned;
  // A record works once: the second call must leave the page set in between alone.
  undo->Annule();
  EXPECT_EQ(first.page, kTurned);
}

TEST_F(SectionTarget, AWriteThatChangesNothingLeavesNoRecord) {
  const auto one = Over<CCibleSection>(first);
  EXPECT_FALSE(one->pclFixeOrientation(kPortrait));
  EXPECT_FALSE(one->pclFixeMarges(kUpright.margins));
  // The section rounds 210001 back to the width it had, so a change shows in what is read back and
  // not in what was asked for.
  EXPECT_FALSE(one->pclFixeTaille({210001, 297000}));
  EXPECT_FALSE(Over<CCibleSectionAnnulable>(first)->pclFixeTypeSaut(kContinuous));
  EXPECT_EQ(first.prepared, 0);
}

TEST_F(SectionTarget, EverySectionGetsTheValueInItsOwnOrientation) {
  const auto all = Over<CCibleSectionAnnulable>(first);
  CGroupeAnnulation undo;
  undo.Ajoute(all->pclFixeTaille({100, 200}));
  undo.Ajoute(all->pclFixeMarges({1, 2, 3, 4}));
  // Being landscape, the second section stores {100, 200} as {200, 100} and {1, 2, 3, 4} as {2, 3,
  // 4, 1}.
  EXPECT_EQ(second.page, (Page{{200, 100}, {2, 3, 4, 1}, kLandscape, kContinuous}));
  undo.Ajoute(all->pclFixeOrientation(kPortrait));
  EXPECT_EQ(second.page, (Page{{100, 200}, {1, 2, 3, 4}, kPortrait, kContinuous}));
  EXPECT_EQ(first.page, second.page);
  undo.Annule();
  EXPECT_EQ(first.page, kUpright);
  EXPECT_EQ(second.page, kTurned);
}

TEST_F(SectionTarget, ForgetsItsSectionWhenTheDocumentIsReset) {
  // Both targets exist before the loop starts, so the first notice already empties the list.
  for (const auto& target : {Over<CCibleSection>(second), Over<CCibleSectionAnnulable>(second)}) {
    listeners.Notifie();
    EXPECT_EQ(listeners.size(), 0U);
    // A target without a section answers with default values, and its writes return no record.
    EXPECT_EQ((Page{target->GetTaille(), target->GetMarges(), target->nGetOrientation(), target->nGetTypeSaut()}),
              (Page{{}, {}, kPortrait, kNextPage}));
    EXPECT_FALSE(target->pclFixeTaille({100, 200}));
  }
}

}  // namespace
}  // namespace kz
