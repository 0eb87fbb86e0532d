#pragma once

#include "docx/text/paragraph.h"
#include "docx/text/run_content.h"
#include "docx/tree/document_visitor.h"
#include "wordproc/text/text_span.h"

// How many positions each thing takes. Everything that counts positions counts them with these.
namespace kz {

// Whether the paragraph is in a list. Its label then takes the position before its content.
bool bEstNumerote(IParagrapheDocx& paragraph);
inline int LabelLength(IParagrapheDocx& paragraph) { return bEstNumerote(paragraph) ? 1 : 0; }

// The length of a text; 1 for a break, a hyphen, a carriage return or a tab; 0 for the rest.
int nAvanceContenuRun(const IContenuRunDocx& content);

// The positions of the items of a paragraph.
int ContentLength(IParagrapheDocx& paragraph);
// The label and the content, without the mark. 0 for null.
int nLongueurParagraphe(IParagrapheDocx* paragraph);

// The item as a text, or null when it is null or anything else.
CElementDocxT* AsText(IParagraphItem* item);

// Is offered the items of a paragraph that take positions, those in hyperlinks and fields too.
class ItemVisitor : public IVisiteurNoeudsDocx {
 public:
  WalkStep OnRunContent(IContenuRunDocx& content) final;
  WalkStep OnPicture(IPlacementImageDocx& picture) final;

 protected:
  ~ItemVisitor() = default;

  // False ends the walk.
  virtual bool VisitItem(IParagraphItem& item, int length) = 0;
};

// Calls `bool visit(IParagraphItem&, int length)` for each of those items, until it answers false.
template <class Visit>
void ForEachItem(IParagrapheDocx& paragraph, Visit visit) {
  struct Adapter final : ItemVisitor {
    explicit Adapter(Visit& function) : call(function) {}
    bool VisitItem(IParagraphItem& item, int length) override { return call(item, length); }
    Visit& call;
  } adapter(visit);
  paragraph.VisitContent(adapter);
}

}  // namespace kz
