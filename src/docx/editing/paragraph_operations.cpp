/*
 * Edits the paragraphs of a story as a whole: adds, joins and copies them, and brings in numbering
 * and single elements from other documents. Splitting and joining are left to the paragraph's
 * builder, while appending and copying work on the tree directly. Copies are cloned for their new
 * parent first and inserted after that. Parts and relationships are recorded through
 * AddedReferences instead of a TreeEdit.
 */
#include "docx/editing/paragraph_operations.h"

#include <utility>

#include "docx/editing/inline_content.h"
#include "docx/editing/paragraph_builder.h"
#include "docx/editing/part_operations.h"
#include "docx/editing/section_breaks.h"
#include "docx/package/package.h"
#include "docx/pictures/picture_operations.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

// In front of the properties of the last section, which only unknown elements can follow.
int EndOf(const CNoeudDocx& story) {
  const ElementSpan children = story.Children();
  // Example: for p, p, sectPr and one unknown element, `last` goes from 3 to 2 and the answer is
  // 2, so a new paragraph lands before sectPr. An empty story, or one without sectPr there, gives
  // kAtEnd.
  int last = static_cast<int>(children.size()) - 1;
  while (last >= 0 && children[last]->vnGetType() == kUnknown) --last;
  return last >= 0 && children[last]->vnGetType() == kSectPr ? last : kAtEnd;
}

// All abstract definitions come before the first list.
int PlaceOfCopy(const CNoeudDocx& parent, const CElementDocx& copy) {
  const ETypeNoeudDocx type = copy.vnGetType();
  return type == kAbstractNum || type == kNum || type == kNumPicBullet ? parent.PlaceFor(copy) : kAtEnd;
}

}  // namespace

COperationsParagraphes IStoryDocx::vpclGetOperationsParagraphes() { return COperationsParagraphes(*this); }

Ref<IAnnulation> COperationsParagraphes::pclInsereParagrapheApres(IParagrapheDocx* paragraph,
                                                                  IParagrapheDocx** new_paragraph) {
  // No content follows this place, so the new paragraph starts empty and the split only gives it
  // the copied properties and the section break.
  if (paragraph) return paragraph->vpclGetConstructeur().Split(nullptr, Side::kAfter, new_paragraph);
  Deliver(new_paragraph, nullptr);
  return nullptr;
}

Ref<IAnnulation> COperationsParagraphes::AppendParagraph(IParagrapheDocx** new_paragraph) {
  Deliver(new_paragraph, nullptr);
  CNoeudDocx* story = story_->Content();
  if (!story) return nullptr;
  TreeEdit edit;
  Deliver(new_paragraph, edit.Insert(CreateElement(kP), *story, EndOf(*story)).As<CElementDocxP>());
  return edit.Finish();
}

Ref<IAnnulation> COperationsParagraphes::pclFusionneAvecSuivant(IParagrapheDocx& paragraph) {
  const CElementDocx& element = paragraph.Element();
  if (!element.IsInTree()) return nullptr;
  const ElementSpan siblings = element.Parent()->Children();
  // Example: among p, table, p, sectPr, the first paragraph skips the table and joins the one at
  // 2, since 3 is less than 4. Without the sectPr that paragraph would be the last child, and
  // nothing is joined.
  for (size_t index = element.IndexInParent() + 1; index + 1 < siblings.size(); ++index) {
    if (auto* next = siblings[index]->As<CElementDocxP>()) {
      return paragraph.vpclGetConstructeur().pclAjouteParagraphe(*next);
    }
  }
  return nullptr;
}

Ref<IAnnulation> COperationsParagraphes::pclInsereCopieParagraphe(IParagrapheDocx& target, IParagrapheDocx& source,
                                                                  IParagrapheDocx** new_paragraph, int* target_index) {
  CElementDocxP& previous = CElementDocxP::Of(target);
  const int index = previous.IsInTree() ? previous.IndexInParent() : CTableauEnfantsDocx::kNoIndex;
  // Written even when the edit is refused; a target outside a tree gives kNoIndex.
  if (target_index) *target_index = index;
  Deliver(new_paragraph, nullptr);
  if (index == CTableauEnfantsDocx::kNoIndex) return nullptr;

  TreeEdit edit;
  // Read before the section break leaves the target, as it decides whether the copy must be kept
  // visible.
  const bool was_visible = !previous.IsBareSectionBreak();
  auto& copy = *edit.Insert(pclCloneParagraphe(source, target), *previous.Parent(), index + 1).As<CElementDocxP>();
  RenumberDrawings(copy);
  MoveSectionBreak(edit, previous, copy);
  if (was_visible) KeepVisible(edit, &copy);
  Deliver(new_paragraph, &copy);
  return edit.Finish();
}

Ref<IAnnulation> COperationsParagraphes::pclCopieNumerotation(PackageDocx& document, const CPartieDocx& numbering) {
  CPartieDocx* main = document.MainPart();
  // Numbering that the document already has is never replaced or merged.
  if (!main || document.RegisteredPart(kNumberingPart)) return nullptr;
  const AddedReferences references(*main);
  main->ImportPart(numbering, TraitsOf(kNumberingPart).relationship_type);
  return references.Record();
}

Ref<IAnnulation> COperationsParagraphes::pclAjouteCopieElement(CTableauEnfantsDocx& children,
                                                               const CElementDocx& element) {
  CNoeudDocx& parent = children.Owner();
  auto* relationships = parent.As<CPartieDocxRelationships>();
  // Both must hold: a relationship element going into a relationships part. Any other pair is
  // inserted as a plain element through a TreeEdit.
  if (auto* relationship = element.As<CElementDocxRelationship>(); relationship && relationships) {
    const AddedReferences references(*relationships);
    relationships->AdoptForeign(DowncastElement<CElementDocxRelationship>(relationship->Clone(relationships)));
    return references.Record();
  }
  TreeEdit edit;
  edit.Insert(element.Clone(&parent), parent, PlaceOfCopy(parent, element));
  return edit.Finish();
}

std::unique_ptr<CElementDocxP> pclCloneParagraphe(IParagrapheDocx& source, IParagrapheDocx& target,
                                                  CNoeudDocx** parent) {
  CNoeudDocx* new_parent = target.Element().Parent();
  Deliver(parent, new_parent);
  if (!new_parent) return nullptr;
  auto copy = DowncastElement<CElementDocxP>(source.Element().Clone(new_parent));
  // Only the copy loses its section break; the source is left as it was.
  if (CElementDocx* properties = copy->FirstChild(kPPr)) properties->RemoveChildren("sectPr");
  return copy;
}

}  // namespace kz
