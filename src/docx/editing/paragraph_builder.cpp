/*
 * Edits the inline content of one paragraph and gathers the steps of each edit in one undo record.
 * Edits at an anchor first ask HasPlace, then open the place, which may cut runs or links, and
 * only then insert or move at the index they got. Splits and joins share MoveContent, and
 * afterwards settle the properties, the section break and the visibility of the paragraphs.
 * Visibility is therefore read before the content moves and restored at the end.
 */
#include "docx/editing/paragraph_builder.h"

#include <algorithm>
#include <utility>

#include "docx/editing/inline_content.h"
#include "docx/editing/part_operations.h"
#include "docx/editing/section_breaks.h"
#include "docx/pictures/picture_operations.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

// What stands for an item among the children of its holder.
CElementDocx* ElementOf(IParagraphItem& item) {
  // A hyperlink stands for itself. Any other item is represented by the child of its run, so the
  // answer is null for one outside a run.
  return item.vpiGetLienHypertexte() ? &item.Element() : RunChildOf(item.Element());
}

// The index of a place among the paragraph's children.
int OpenPlaceIn(TreeEdit& edit, CElementDocxP& paragraph, IParagraphItem* anchor, Side side) {
  if (anchor) return OpenPlace(edit, *ElementOf(*anchor), side, paragraph);
  return side == Side::kBefore ? ContentStart(paragraph) : paragraph.Enfants().Count();
}

CElementDocxContenuRun& InsertNewItem(TreeEdit& edit, NewItem item, CElementDocxP& paragraph, int index) {
  if (item == NewItem::kText || item == NewItem::kTab) {
    const ETypeNoeudDocx type = item == NewItem::kText ? kT : kTabRun;
    return static_cast<CElementDocxContenuRun&>(InsertRunWith(edit, type, paragraph, index));
  }
  // A line break is the one that gets no type below.
  auto& new_break = InsertRunWith<CElementDocxBr>(edit, paragraph, index);
  if (item == NewItem::kPageBreak) new_break.SetType(BreakType::kPage);
  if (item == NewItem::kColumnBreak) new_break.SetType(BreakType::kColumn);
  return new_break;
}

void MoveToNewRun(TreeEdit& edit, CElementDocx& run_child, CElementDocxP& paragraph, int index) {
  // The twin is made while the item is still in its old run, whose attributes and properties it
  // copies.
  edit.Move(run_child, edit.Insert(EmptyTwinOf(RunAround(run_child)), paragraph, index), kAtEnd);
}

// Moves the children from `first` on. Properties that a faulty file has among them stay behind.
void MoveContent(TreeEdit& edit, CElementDocxP& from, int first, CElementDocxP& to) {
  first = std::max(first, ContentStart(from));
  // Gathers stray properties in front of `first`, so that the tail holds none. Example: with pPr,
  // r1, pPr, r2 and `first` 1, the second pPr is found at 2 and moved to 1, and `first` becomes 2;
  // the tail is then r1 and r2. Moving a child forward leaves the later indexes as they were, so
  // the loop can go on.
  for (int index = first; CElementDocx* child = from.Enfants().pclElement(index); ++index) {
    if (child->vnGetType() == kPPr) edit.Move(*child, from, first++);
  }
  edit.MoveTail(from, first, to);
}

// What becomes of the properties of a paragraph that is cut. Its section break goes to the new
// paragraph in each case.
enum class Properties { kStay, kCopied, kMoved };

// Moves what follows a place into a new paragraph, and answers that one.
CElementDocxP& SplitParagraph(TreeEdit& edit, CElementDocxP& paragraph, int index, Properties fate) {
  const bool was_visible = !paragraph.IsBareSectionBreak();
  auto& second =
      static_cast<CElementDocxP&>(edit.Insert(CreateElement(kP), *paragraph.Parent(), paragraph.IndexInParent() + 1));
  MoveContent(edit, paragraph, index, second);
  if (CElementDocx* properties = paragraph.FirstChild(kPPr)) {
    // The copy leaves the section break out because MoveSectionBreak, further down, brings over
    // the original.
    if (fate == Properties::kCopied) edit.Insert(CopyWithoutSectionBreak(*properties, second), second, 0);
    if (fate == Properties::kMoved) edit.Move(*properties, second, 0);
  }
  MoveSectionBreak(edit, paragraph, second);
  if (was_visible) KeepVisible(edit, &second);
  return second;
}

}  // namespace

CConstructeurParagrapheDocx IParagrapheDocx::vpclGetConstructeur() {
  return CConstructeurParagrapheDocx(CElementDocxP::Of(*this));
}

Ref<IAnnulation> CConstructeurParagrapheDocx::InsertItem(NewItem item, IParagraphItem* anchor, Side side,
                                                         IContenuRunDocx** new_item) {
  // Cleared first, so that the caller reads null when the place is refused.
  Deliver(new_item, nullptr);
  if (!HasPlace(anchor)) return nullptr;
  TreeEdit edit;
  Deliver(new_item, &InsertNewItem(edit, item, *paragraph_, OpenPlaceIn(edit, *paragraph_, anchor, side)));
  return edit.Finish();
}

Ref<IAnnulation> CConstructeurParagrapheDocx::InsertPictureCopy(IPlacementImageDocx& model, IParagraphItem* anchor,
                                                                Side side, IPlacementImageDocx** new_picture) {
  Deliver(new_picture, nullptr);
  if (!HasPlace(anchor)) return nullptr;
  TreeEdit edit;
  // Made before the image is copied and asked for its record afterwards, so that references added
  // to the part in between can be undone with the rest.
  const AddedReferences references(*paragraph_->pclGetPartie());
  const int index = OpenPlaceIn(edit, *paragraph_, anchor, side);
  IPlacementImageDocx& picture = AppendNewPicture(edit.Insert(CreateElement(kR), *paragraph_, index), model.bEstVml());
  CopieProprietesImage(picture, model);
  edit.Add(references.Record());
  Deliver(new_picture, &picture);
  return edit.Finish();
}

Ref<IAnnulation> CConstructeurParagrapheDocx::MoveItem(IParagraphItem& item, IParagraphItem* anchor, Side side) {
  CElementDocx* run_child = item.vpiGetLienHypertexte() ? nullptr : ElementOf(item);
  // Hyperlinks and items outside a run are not moved, and an item cannot be its own anchor.
  if (!run_child || &item == anchor || !HasPlace(anchor)) return nullptr;
  TreeEdit edit;
  const int index = OpenPlaceIn(edit, *paragraph_, anchor, side);
  // Looked up only after the place is open, since that may have cut the run. Example: in a run of
  // a and b, moving b after a first cuts it into two runs; b is then alone in the second, and that
  // one is taken out, not the first.
  CElementDocx& old_run = RunAround(*run_child);
  // Must be asked before the move, which gives the item another parent.
  const bool empties_run = IsAloneInRun(*run_child);
  MoveToNewRun(edit, *run_child, *paragraph_, index);
  if (empties_run) edit.Add(pclRetireElement(old_run));
  return edit.Finish();
}

Ref<IAnnulation> CConstructeurParagrapheDocx::pclAdopteArticle(IParagraphItem& item) {
  CElementDocx* run_child = item.vpiGetLienHypertexte() ? nullptr : ElementOf(item);
  TreeEdit edit;
  if (run_child && HasPlace(nullptr)) MoveToNewRun(edit, *run_child, *paragraph_, kAtEnd);
  return edit.Finish();
}

Ref<IAnnulation> CConstructeurParagrapheDocx::pclAjouteParagraphe(IParagrapheDocx& other) {
  CElementDocxP& absorbed = CElementDocxP::Of(other);
  if (&absorbed == paragraph_ || !HasPlace(nullptr)) return nullptr;
  TreeEdit edit;
  // One visible paragraph of the two is enough for the result to be kept visible.
  const bool was_visible = !paragraph_->IsBareSectionBreak() || !absorbed.IsBareSectionBreak();
  const CElementDocx* properties = absorbed.FirstChild(kPPr);
  if (properties && !paragraph_->FirstChild(kPPr)) {
    edit.Insert(CopyWithoutSectionBreak(*properties, *paragraph_), *paragraph_, 0);
  }
  MoveContent(edit, absorbed, 0, *paragraph_);
  // An absorbed paragraph outside a tree has nothing to be removed from; only its content is
  // taken. One in a tree stays, emptied, when SettleBreaksOfJoin answers false.
  if (absorbed.IsInTree() && SettleBreaksOfJoin(edit, *paragraph_, absorbed)) edit.Remove(absorbed);
  if (was_visible) KeepVisible(edit, paragraph_);
  return edit.Finish();
}

Ref<IAnnulation> CConstructeurParagrapheDocx::Split(IParagraphItem* anchor, Side side,
                                                    IParagrapheDocx** new_paragraph) {
  Deliver(new_paragraph, nullptr);
  if (!HasPlace(anchor)) return nullptr;
  TreeEdit edit;
  const int index = OpenPlaceIn(edit, *paragraph_, anchor, side);
  Deliver(new_paragraph, &SplitParagraph(edit, *paragraph_, index, Properties::kCopied));
  return edit.Finish();
}

Ref<IAnnulation> CConstructeurParagrapheDocx::pclCoupeAvant(IParagraphItem* anchor, IParagrapheDocx** new_paragraph,
                                                            IParagraphItem** first_item) {
  return SplitBare(anchor, Side::kBefore, new_paragraph, first_item);
}

Ref<IAnnulation> CConstructeurParagrapheDocx::pclCoupeApres(IParagraphItem* anchor, IParagrapheDocx** new_paragraph,
                                                            IParagraphItem** first_item) {
  return SplitBare(anchor, Side::kAfter, new_paragraph, first_item);
}

Ref<IAnnulation> CConstructeurParagrapheDocx::SplitContent(IParagraphItem* anchor, Side side, int* index) {
  TreeEdit edit;
  // A refused anchor still writes to `index`: the caller receives kNoIndex.
  const int place = HasPlace(anchor) ? OpenPlaceIn(edit, *paragraph_, anchor, side) : CTableauEnfantsDocx::kNoIndex;
  if (index) *index = place;
  return edit.Finish();
}

Ref<IAnnulation> CConstructeurParagrapheDocx::MoveChildren(int first, IParagrapheDocx& target) {
  if (first < 0 || &target == paragraph_ || paragraph_->IsBareSectionBreak()) return nullptr;
  TreeEdit edit;
  // An index of 0 is fine, as MoveContent starts after the properties.
  MoveContent(edit, *paragraph_, first, CElementDocxP::Of(target));
  // No earlier test is needed here: a bare section break has already been turned away.
  KeepVisible(edit, paragraph_);
  return edit.Finish();
}

Ref<IAnnulation> CConstructeurParagrapheDocx::pclAssureProprietes() {
  TreeEdit edit;
  EnsureProperties(edit, *paragraph_);
  return edit.Finish();
}

Ref<IAnnulation> CConstructeurParagrapheDocx::pclAssureProprietesMarque() {
  TreeEdit edit;
  CElementDocx& properties = EnsureProperties(edit, *paragraph_);
  if (!properties.FirstChild(kRPr)) {
    OwnedElement mark_properties = CreateElement(kRPr);
    // The index is taken in a statement of its own, because the insertion below gives the element
    // away.
    const int index = properties.PlaceFor(*mark_properties);
    edit.Insert(std::move(mark_properties), properties, index);
  }
  return edit.Finish();
}

bool CConstructeurParagrapheDocx::HasPlace(IParagraphItem* anchor) const {
  if (!anchor) return paragraph_->IsInTree();
  const CElementDocx* element = ElementOf(*anchor);
  // OpenPlaceIn relies on this test: its climb from the anchor ends only at this paragraph.
  return element && element->IsInTree() && element->Ancestor(kP) == paragraph_;
}

Ref<IAnnulation> CConstructeurParagrapheDocx::SplitBare(IParagraphItem* anchor, Side side,
                                                        IParagrapheDocx** new_paragraph, IParagraphItem** first_item) {
  Deliver(new_paragraph, nullptr);
  Deliver(first_item, nullptr);
  if (!HasPlace(anchor)) return nullptr;
  TreeEdit edit;
  const int index = OpenPlaceIn(edit, *paragraph_, anchor, side);
  // Without an anchor, "before" sends the whole content to the new paragraph, so the properties
  // follow it and the old paragraph is left without them. At any other place they stay.
  const Properties fate = !anchor && side == Side::kBefore ? Properties::kMoved : Properties::kStay;
  CElementDocxP& second = SplitParagraph(edit, *paragraph_, index, fate);
  Deliver(new_paragraph, &second);
  Deliver(first_item, FirstRunContentOf(second));
  return edit.Finish();
}

}  // namespace kz
