#pragma once

#include <cstdint>

#include "docx/editing/run_operations.h"
#include "docx/text/paragraph.h"
#include "docx/text/run_content.h"
#include "foundation/undo/undo_record.h"

namespace kz {

// What a new run holds.
enum class NewItem : uint32_t { kText = 0, kTab = 1, kLineBreak = 2, kPageBreak = 3, kColumnBreak = 4 };

// Carries a new set of attributes where an undo record is expected. Undoing it changes nothing.
template <class AttributeSet>
class CPorteurAttributs final : public IAnnulation {
 public:
  AttributeSet& Attributes() { return attributes_; }
  void Annule() override {}

 private:
  AttributeSet attributes_;
};

// The edits of one paragraph's content. A small value, good while the paragraph exists. Each edit answers its undo
// record, or null when it changed nothing.
//
// A place is one side of an anchor, which is an item of this paragraph. It lies exactly there and directly in the
// paragraph: a run, hyperlink or simple field that has content on both sides is first cut in two, and both halves keep
// its format and attributes. Without an anchor, "before" is the start of the content and "after" is its end.
class CConstructeurParagrapheDocx {
 public:
  explicit CConstructeurParagrapheDocx(CElementDocxP& paragraph) : paragraph_(&paragraph) {}

  int vnGetCode() const { return 3; }

  // A new run without a format of its own, holding one item. A new text is empty.
  Ref<IAnnulation> InsertItem(NewItem item, IParagraphItem* anchor, Side side, IContenuRunDocx** new_item = nullptr);
  Ref<IAnnulation> pclInsereTexteAvant(IParagraphItem* anchor, IContenuRunDocx** new_item = nullptr) {
    return InsertItem(NewItem::kText, anchor, Side::kBefore, new_item);
  }
  Ref<IAnnulation> pclInsereTexteAvantArticle(IParagraphItem* anchor, IContenuRunDocx** new_item = nullptr) {
    return pclInsereTexteAvant(anchor, new_item);
  }
  Ref<IAnnulation> pclInsereTexteAvantContenu(IContenuRunDocx* anchor, IContenuRunDocx** new_item = nullptr) {
    return pclInsereTexteAvant(anchor, new_item);
  }
  Ref<IAnnulation> pclInsereTexteApres(IParagraphItem* anchor, IContenuRunDocx** new_item = nullptr) {
    return InsertItem(NewItem::kText, anchor, Side::kAfter, new_item);
  }
  Ref<IAnnulation> pclInsereTabulationAvant(IParagraphItem* anchor, IContenuRunDocx** new_item = nullptr) {
    return InsertItem(NewItem::kTab, anchor, Side::kBefore, new_item);
  }
  Ref<IAnnulation> pclInsereTabulationApres(IParagraphItem* anchor, IContenuRunDocx** new_item = nullptr) {
    return InsertItem(NewItem::kTab, anchor, Side::kAfter, new_item);
  }
  Ref<IAnnulation> pclInsereSautLigneAvant(IParagraphItem* anchor, IContenuRunDocx** new_item = nullptr) {
    return InsertItem(NewItem::kLineBreak, anchor, Side::kBefore, new_item);
  }
  Ref<IAnnulation> pclInsereSautLigneApres(IParagraphItem* anchor, IContenuRunDocx** new_item = nullptr) {
    return InsertItem(NewItem::kLineBreak, anchor, Side::kAfter, new_item);
  }
  Ref<IAnnulation> pclInsereSautPageAvant(IParagraphItem* anchor, IContenuRunDocx** new_item = nullptr) {
    return InsertItem(NewItem::kPageBreak, anchor, Side::kBefore, new_item);
  }
  Ref<IAnnulation> pclInsereSautPageApres(IParagraphItem* anchor, IContenuRunDocx** new_item = nullptr) {
    return InsertItem(NewItem::kPageBreak, anchor, Side::kAfter, new_item);
  }
  Ref<IAnnulation> pclInsereSautColonneAvant(IParagraphItem* anchor, IContenuRunDocx** new_item = nullptr) {
    return InsertItem(NewItem::kColumnBreak, anchor, Side::kBefore, new_item);
  }
  Ref<IAnnulation> pclInsereSautColonneApres(IParagraphItem* anchor, IContenuRunDocx** new_item = nullptr) {
    return InsertItem(NewItem::kColumnBreak, anchor, Side::kAfter, new_item);
  }

  // A new picture with the size, offsets, wrapping and image of the model, which may be of any document or of none.
  Ref<IAnnulation> InsertPictureCopy(IPlacementImageDocx& model, IParagraphItem* anchor, Side side,
                                     IPlacementImageDocx** new_picture = nullptr);
  // Without an anchor that is run content or a picture, these put the copy at the start of the content.
  Ref<IAnnulation> pclInsereCopieImageAvant(IParagraphItem* anchor, IPlacementImageDocx& model) {
    return InsertPictureCopy(model, ItemOrNull(anchor), Side::kBefore);
  }
  Ref<IAnnulation> pclInsereCopieImageApres(IParagraphItem* anchor, IPlacementImageDocx& model) {
    anchor = ItemOrNull(anchor);
    return InsertPictureCopy(model, anchor, anchor ? Side::kAfter : Side::kBefore);
  }

  // Moves run content or a picture of the same part, whole, into a new run with the format of its old one. The old run
  // goes when nothing is left in it. The item may be one that pclRetireArticle has taken out.
  Ref<IAnnulation> MoveItem(IParagraphItem& item, IParagraphItem* anchor, Side side);
  // The same to the end of the paragraph, except that the old run stays.
  Ref<IAnnulation> pclAdopteArticle(IParagraphItem& item);
  Ref<IAnnulation> pclDeplaceContenu(IContenuRunDocx& content) { return pclAdopteArticle(content); }

  // Joins: appends the content of another paragraph, and takes that one out. This paragraph keeps its properties, or
  // takes the other's when it has none, and takes the other's section break unless it has its own.
  Ref<IAnnulation> pclAjouteParagraphe(IParagrapheDocx& other);

  // Cuts the paragraph at a place: all that follows, and a section break, move to a new paragraph after this one, which
  // gets a copy of the properties.
  Ref<IAnnulation> Split(IParagraphItem* anchor, Side side, IParagrapheDocx** new_paragraph = nullptr);
  // The same without that copy: the properties stay here, or go along when pclCoupeAvant has no anchor. `first_item`
  // receives the first run content of the new paragraph, or null.
  Ref<IAnnulation> pclCoupeAvant(IParagraphItem* anchor, IParagrapheDocx** new_paragraph = nullptr,
                                 IParagraphItem** first_item = nullptr);
  Ref<IAnnulation> pclCoupeApres(IParagraphItem* anchor, IParagrapheDocx** new_paragraph = nullptr,
                                 IParagraphItem** first_item = nullptr);
  // Cuts only what lies across a place. `index` receives the index of the first child after it.
  Ref<IAnnulation> SplitContent(IParagraphItem* anchor, Side side, int* index = nullptr);
  // Moves the children from that index on, but never the properties, to the end of another paragraph.
  Ref<IAnnulation> MoveChildren(int first, IParagrapheDocx& target);

  // Give the paragraph properties of its own, and its mark run properties of its own.
  Ref<IAnnulation> pclAssureProprietes();
  Ref<IAnnulation> pclAssureProprietesMarque();

  template <class AttributeSet>
  static Ref<CPorteurAttributs<AttributeSet>> pclNouveauPorteurAttributs() {
    return MakeRef<CPorteurAttributs<AttributeSet>>();
  }

 private:
  // The anchor when it is run content or a picture.
  static IParagraphItem* ItemOrNull(IParagraphItem* anchor) {
    return anchor && (anchor->vpiGetContenuRun() || anchor->vpiGetPlacementImage()) ? anchor : nullptr;
  }
  // Whether the paragraph is in a tree, and the anchor, if any, in the paragraph.
  bool HasPlace(IParagraphItem* anchor) const;
  Ref<IAnnulation> SplitBare(IParagraphItem* anchor, Side side, IParagrapheDocx** new_paragraph,
                             IParagraphItem** first_item);

  CElementDocxP* paragraph_;
};

}  // namespace kz
