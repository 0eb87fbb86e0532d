/*
 * Hands out elements, paragraphs, fragments and tab stops as counted collections that create a
 * language object for each item asked for. DocCollection checks the index against Count and then
 * calls Make, so a Make may rely on an index that was just in range. The collections over a
 * document or paragraph keep found positions and drop them in Detache. Those over a fragment ask
 * its range again on each call, under the document's lock, and so may change their count between
 * calls.
 */
#include "wordproc/types/collections/collections.h"

#include <utility>
#include <vector>

#include "docx/pictures/placement.h"
#include "docx/text/hyperlink.h"
#include "wordproc/text/counting.h"

namespace kz {
namespace {

// Adds up the positions of the items that it is offered: those of a hyperlink, which is one element.
struct CVisiteurLongueurTexte final : ItemVisitor {
  bool VisitItem(IParagraphItem&, int item_length) override {
    total = AddPositions(total, item_length);
    return true;
  }
  int total = 0;
};

// Collects the elements of a paragraph, with their positions from its start.
class CVisiteurElementsParagraphe final : public IVisiteurNoeudsDocx {
 public:
  // Positions begin after the label: with a label of length 3, the first element starts at 3, not
  // 0.
  explicit CVisiteurElementsParagraphe(IParagrapheDocx& paragraph) : offset_(LabelLength(paragraph)) {}

  std::vector<ElementEntry> Take() && { return std::move(entries_); }

  // The end comes from the text, but the next start from the advance, and the two may differ.
  // Content without text that advances by 1 at offset 4 is entered as 4 to 4, and the next element
  // starts at 5.
  WalkStep OnRunContent(IContenuRunDocx& content) override {
    Add(content.Element(), static_cast<int>(content.Text().size()), nAvanceContenuRun(content));
    return WalkStep::kNext;
  }
  // The link's items are measured by a walk of their own and summed into one entry: items of 3 and
  // 4 positions at offset 2 give 2 to 9.
  WalkStep OnHyperlink(ILienHypertexteDocx& hyperlink) override {
    CVisiteurLongueurTexte measure;
    hyperlink.VisitContent(measure);
    Add(hyperlink.Element(), measure.total, measure.total);
    return WalkStep::kNext;
  }
  WalkStep OnPicture(IPlacementImageDocx& picture) override {
    Add(picture.Element(), 1, 1);
    return WalkStep::kNext;
  }

 private:
  void Add(CElementDocx& element, int length, int advance) {
    entries_.push_back({.node = &element, .start = offset_, .end = AddPositions(offset_, length)});
    offset_ = AddPositions(offset_, advance);
  }

  int offset_;
  std::vector<ElementEntry> entries_;
};

// What every collection of the document types shares: the count, and items by index.
class DocCollection : public ICollectionVM {
 public:
  int32_t Count() override { return static_cast<int32_t>(Size()); }
  // Asks the virtual Count, not Size, so a collection that answers -1 there refuses every index.
  Ref<IObjetVM> ItemAt(int32_t index) override {
    if (index < 0 || index >= Count()) return nullptr;
    Ref<CXObjetBase> item = Make(static_cast<size_t>(index));
    return item ? item->piObjet() : nullptr;
  }

 protected:
  virtual size_t Size() = 0;
  virtual Ref<CXObjetBase> Make(size_t index) = 0;
};

class CCollectionParagraphesDocument final : public DocCollection, public DocumentObserver {
 public:
  CCollectionParagraphesDocument(CDocumentTexte* document, Ref<const ParagraphTable> table)
      : DocumentObserver(document), table_(std::move(table)) {}

  // Without the table the size is 0, so ItemAt stops before Make, which reads the table unchecked.
  void Detache() override {
    DocumentObserver::Detache();
    table_ = nullptr;
  }

 private:
  size_t Size() override { return table_ ? table_->paragraphs.size() : 0; }
  Ref<CXObjetBase> Make(size_t index) override {
    auto paragraph = CDocParagraphe::pclCreeDocParagraphe();
    paragraph->Lie(document(), table_->paragraphs[index]);
    return paragraph;
  }

  // Shared with the CDocument that built it. After a change of the tree that object builds a new
  // table and leaves this one as it was, so the collection keeps its snapshot.
  Ref<const ParagraphTable> table_;
};

class CCollectionElementsParagraphe final : public DocCollection, public DocumentObserver {
 public:
  CCollectionElementsParagraphe(IContexteDocument* document, const ParagraphReference& paragraph)
      : DocumentObserver(document), paragraph_(paragraph) {}

  // Marking the entries as built keeps a later count from trying to walk the paragraph again.
  void Detache() override {
    DocumentObserver::Detache();
    entries_.clear();
    built_ = true;
  }

 private:
  // The walk is put off until the first count, so the snapshot dates from then and not from the
  // creation of the collection. A paragraph that has left the tree by that time gives an empty
  // list, which is kept as well.
  size_t Size() override {
    if (!built_) {
      built_ = true;
      const CVerrouDocument lock(document());
      if (CElementDocxP* paragraph = document() ? paragraph_.Node() : nullptr) entries_ = ElementsOf(*paragraph);
    }
    return entries_.size();
  }
  // ItemAt has counted first, so the entries are already built here.
  Ref<CXObjetBase> Make(size_t index) override {
    auto element = CDocElement::pclCreeDocElement();
    element->Lie(document(), paragraph_, entries_[index]);
    return element;
  }

  const ParagraphReference paragraph_;
  bool built_ = false;
  std::vector<ElementEntry> entries_;
};

// A collection of what a range touches now.
class RangeCollection : public DocCollection {
 public:
  explicit RangeCollection(Ref<CPlageTexte> range) : range_(std::move(range)) {}

 protected:
  // Null once the document has been emptied.
  IContexteDocument* Document() const { return range_ ? range_->Context() : nullptr; }

  const Ref<CPlageTexte> range_;
};

class CCollectionElementsFragment final : public RangeCollection {
 public:
  using RangeCollection::RangeCollection;

 private:
  size_t Size() override {
    const CVerrouDocument lock(Document());
    return Document() ? range_->ActualisePlage().size() : 0;
  }
  // Turns story positions into positions from the paragraph's start: in a paragraph that starts at
  // 10, an item from 14 to 18 becomes 4 to 8. A piece without an item gets no node and stands at
  // the mark, so a mark at 20 becomes 10 to 10. In a story without paragraphs both positions are
  // unset, and their difference is 0.
  Ref<CXObjetBase> Make(size_t index) override {
    const CVerrouDocument lock(Document());
    const CMorceauPlage& piece = range_->ActualisePlage()[index];
    const ParagraphReference paragraph{piece.paragraph ? &CElementDocxP::Of(*piece.paragraph) : nullptr,
                                       piece.paragraph_start, piece.paragraph_end};
    ElementEntry entry;
    if (piece.item) {
      entry = {.node = &piece.item->Element(),
               .start = piece.item_start - piece.paragraph_start,
               .end = piece.item_end - piece.paragraph_start};
    } else {
      entry.start = entry.end = piece.paragraph_end - piece.paragraph_start;
    }
    auto element = CDocElement::pclCreeDocElement();
    element->Lie(Document(), paragraph, entry);
    return element;
  }
};

class CCollectionFragmentsFragment final : public RangeCollection {
 public:
  using RangeCollection::RangeCollection;

 private:
  size_t Size() override {
    const CVerrouDocument lock(Document());
    return Document() ? range_->Words().size() : 0;
  }
  // Each word of the range becomes a new fragment, chosen by its index in the list as it stands
  // now.
  Ref<CXObjetBase> Make(size_t index) override {
    const CVerrouDocument lock(Document());
    return CDocFragment::Over(*Document(), range_->Words()[index]);
  }
};

class CCollectionParagraphesFragment final : public RangeCollection {
 public:
  using RangeCollection::RangeCollection;

 private:
  size_t Size() override {
    const CVerrouDocument lock(Document());
    return Document() ? range_->Paragraphs().size() : 0;
  }
  Ref<CXObjetBase> Make(size_t index) override {
    const CVerrouDocument lock(Document());
    // The place holds a bare pointer that lasts only until the story changes, so it is turned into
    // a reference while the lock is held.
    const ParagraphPlace& place = range_->Paragraphs()[index];
    auto paragraph = CDocParagraphe::pclCreeDocParagraphe();
    paragraph->Lie(Document(), {&CElementDocxP::Of(*place.paragraph), place.start, place.end});
    return paragraph;
  }
};

class CCollectionTabulations final : public DocCollection {
 public:
  explicit CCollectionTabulations(Ref<CModificateurFormat> layout) : layout_(std::move(layout)) {}

  // Answers -1 without a setter, which Size turns into 0 before the cast to an unsigned type.
  int32_t Count() override { return layout_ ? layout_->TabStopCount() : -1; }

 private:
  size_t Size() override { return static_cast<size_t>(std::max(Count(), 0)); }
  Ref<CXObjetBase> Make(size_t index) override {
    IContexteDocument* document = layout_->document();
    const CVerrouDocument lock(document);
    auto stop = CDocTabulation::pclCreeDocTabulation();
    // When the setter has no target paragraph, the caller still gets a tab stop object, but one
    // that was not bound.
    if (CElementDocxP* paragraph = layout_->Target()) stop->Lie(document, paragraph, static_cast<int32_t>(index));
    return stop;
  }

  const Ref<CModificateurFormat> layout_;
};

}  // namespace

std::vector<ElementEntry> ElementsOf(IParagrapheDocx& paragraph) {
  CVisiteurElementsParagraphe collector(paragraph);
  paragraph.VisitContent(collector);
  return std::move(collector).Take();
}

// A value without a document gives an empty collection, not null, since Paragraphs then answers an
// empty table.
Ref<ICollectionVM> CDocument::pclGetParagraphes() {
  return MakeRef<CCollectionParagraphesDocument>(Internal(), Paragraphs());
}

Ref<ICollectionVM> CDocParagraphe::pclGetElements() {
  return MakeRef<CCollectionElementsParagraphe>(Document(), Reference());
}

Ref<ICollectionVM> CDocFragment::pclGetElements() { return MakeRef<CCollectionElementsFragment>(Range()); }

Ref<ICollectionVM> CDocFragment::pclGetFragments() { return MakeRef<CCollectionFragmentsFragment>(Range()); }

Ref<ICollectionVM> CDocFragment::pclGetParagraphes() { return MakeRef<CCollectionParagraphesFragment>(Range()); }

// Here an unbound layout does give null instead of an empty collection.
Ref<ICollectionVM> CDocMiseEnPage::pclGetTabulations() {
  return Bound() ? MakeRef<CCollectionTabulations>(Bound()) : nullptr;
}

}  // namespace kz
