/*
 * Tests page size, margins, orientation and break type of sections, written to one section or to
 * all. A target made by Section is held across edits, reloads and undo, so it has to notice when
 * its section is gone. Each command must be one undo step however many sections it reaches, and
 * must tell the display listeners.
 */
#include "wordproc/setters/section_commands.h"

#include <thread>

#include "docx/editing/run_operations.h"
#include "docx/sections/section_properties.h"
#include "tests/wordproc/setters/setter_test.h"

namespace kz {
namespace {

using enum SectionScope;

class SectionCommands : public SetterTest {
 protected:
  // Two sections, of which the second states nothing.
  void LoadSections() {
    LoadBody(P(R("a")) +
             P(R("b"), R"(<w:sectPr><w:type w:val="continuous"/><w:pgSz w:w="11906" w:h="16838"/>)"
                       R"(<w:pgMar w:top="567" w:right="1701" w:bottom="2268" w:left="1134"/></w:sectPr>)") +
             P(R("c")) + "<w:sectPr/>");
  }
  Ref<CCibleSection> Section(int number, SectionScope scope = kOne) {
    // The lock covers the search through the model, which must not change meanwhile.
    const CVerrouDocument lock(*document_);
    return MakeSectionTarget(document_.get(), FindElement<CElementDocxSectPr>(document_->Model(), number), scope);
  }
};

TEST_F(SectionCommands, AWriteReachesOneSectionOrAllAndIsUndoneExactly) {
  LoadSections();
  const ZipEntries original = Stored();
  const Ref<CCibleSection> first = Section(0), second = Section(1);
  const Edges second_margins = second->GetMarges();

  EXPECT_TRUE(ChangeOrientation(*first, PageOrientation::kLandscape));
  // Width and height have changed places: 11906 by 16838 twips are 209982 by 296966 micrometres.
  EXPECT_EQ(first->GetTaille(), (Size{296966, 209982}));
  EXPECT_EQ(first->GetMarges(), (Edges{10000, 30000, 40000, 20000}));
  EXPECT_EQ(first->nGetTypeSaut(), SectionBreak::kNextPage);
  EXPECT_EQ(second->GetMarges(), second_margins);

  // The target is made from the first section, but with kAll the write reaches the second too,
  // still as a single step.
  EXPECT_TRUE(ChangePageDimension(*Section(0, kAll), &Size::width, 200000));
  EXPECT_EQ(second->GetTaille().width, 200000);
  // A top margin may be negative, while a left margin of -1 is refused below.
  EXPECT_TRUE(ChangeMargin(*second, &Edges::top, -10000));
  EXPECT_TRUE(ChangeSectionBreak(*second, SectionBreak::kEvenPage));

  EXPECT_FALSE(ChangeSectionBreak(*second, SectionBreak::kEvenPage));
  EXPECT_FALSE(ChangePageDimension(*second, &Size::height, -1));
  EXPECT_FALSE(ChangeMargin(*second, &Edges::left, -1));
  EXPECT_EQ(Steps(), 4);
  ExpectUndoesTo(original);

  LoadSections();
  // The reload destroyed the section of this target, which now reads as an empty size and refuses
  // writes.
  EXPECT_EQ(first->GetTaille(), Size{});
  EXPECT_FALSE(ChangeOrientation(*first, PageOrientation::kLandscape));
}

TEST_F(SectionCommands, TheDisplayListenersHearOfEachChange) {
  struct Listener : Counted {
    std::thread::id thread = std::this_thread::get_id();
    int calls = 0;
  };
  LoadSections();
  const auto listener = MakeRef<Listener>();
  // The layout tells them too, from its own thread.
  const Subscription subscription =
      document_->pclGetObservateurs().display.pclAjouteInterface(*listener, [](Listener& self) {
        // Calls from other threads are skipped, which keeps the count exact and lets calls be a
        // plain int.
        if (std::this_thread::get_id() == self.thread) ++self.calls;
      });
  // The page is portrait already, so nobody is told.
  ChangeOrientation(*Section(0), PageOrientation::kPortrait);
  EXPECT_EQ(listener->calls, 0);
  ChangeOrientation(*Section(0), PageOrientation::kLandscape);
  Undo();
  Redo();
  EXPECT_EQ(listener->calls, 3);
}

TEST_F(SectionCommands, UndoSurvivesASectionThatAnUnrecordedEditDestroyed) {
  LoadSections();
  const Size size = Section(1)->GetTaille();
  const Ref<CCibleSection> first = Section(0, kAll);
  ChangePageDimension(*first, &Size::width, 100000);
  {
    const TreeChange change(*document_);
    // Removes the paragraph that carries the first section's properties, without a step in the
    // history. The step recorded above still covers both sections.
    pclRetireElement(Paragraph(1).Element());
  }
  // The rest only means something if the section is really gone, hence the assertion that stops
  // the test.
  ASSERT_EQ(first->section(), nullptr);
  Undo();
  EXPECT_EQ(Section(0)->GetTaille(), size);
  // Nothing is compared here: the redo only has to get through with one of its sections missing.
  Redo();
}

}  // namespace
}  // namespace kz
