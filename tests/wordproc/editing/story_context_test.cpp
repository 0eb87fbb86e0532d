/*
 * Edits a header through a document part of its own while a range is live in the body, and checks
 * that the body's range, the listener count and the modified flag come out unchanged.
 */
#include "docx/sections/section_properties.h"
#include "tests/wordproc/support/document_test.h"

namespace kz {
namespace {

using StoryContextTest = DocumentTest;

TEST_F(StoryContextTest, AHeaderHasItsOwnPositionsAndLeavesNothingBehind) {
  Load(TestPackage()
           .Body(P(R("body")) + R"(<w:sectPr><w:headerReference w:type="default" r:id="hdr"/></w:sectPr>)")
           .Part(ETypeNoeudDocx::kHeaderPart, P(R("a")) + P(R("b"))));
  const CHistoriqueCommandes::Suspension layout(document_->History(), CHistoriqueCommandes::Author::kLayout);
  const Ref<CPlageTexte> in_body = pclCreePlage(*document_, 2, 1);
  const size_t listeners = document_->DetachListeners().size();
  {
    IStoryDocx* header = FindElement<CElementDocxSectPr>(document_->Model())->vpiGetEntete(PageKind::kOther);
    ASSERT_TRUE(header);
    const auto part = MakeRef<CPartieDocument>(*document_, *header, 7);
    const Ref<CPlageTexte> in_header = pclCreePlage(*part, 2, 1);
    // The header reads a, mark, b, mark, so this joins its paragraphs and moves the range on b
    // from 2 to 1. A body range wrongly shifted along would also leave {2, 1}.
    part->pclGetEditeur().vRemplaceTexte(u"", 1, 1);
    EXPECT_EQ(part->pclGetEditeur().TexteDePlage(0, 9), u"ab");
    EXPECT_EQ(in_header->Span(), (TextSpan{1, 1}));
  }
  EXPECT_EQ(in_body->Span(), (TextSpan{2, 1}));
  EXPECT_EQ(document_->DetachListeners().size(), listeners);
  EXPECT_FALSE(document_->vbEstModifie());
}

}  // namespace
}  // namespace kz
