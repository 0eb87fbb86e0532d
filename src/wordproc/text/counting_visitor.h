#pragma once

#include "docx/tree/document_visitor.h"
#include "wordproc/text/counting.h"

namespace kz {

// Walks a whole story and keeps count of its positions.
class CountingVisitor : public CVisiteurDocument {
 protected:
  // Where the thing that is being visited starts.
  int Position() const { return position_; }

  virtual void VisitRunContent(IContenuRunDocx& content) = 0;
  virtual void VisitPicture() {}
  virtual void VisitParagraphMark() {}

 private:
  WalkStep nDebutParagraphe(IParagrapheDocx& paragraph) final {
    Advance(LabelLength(paragraph));
    return WalkStep::kEnter;
  }
  WalkStep nContenuRun(IContenuRunDocx& content) final {
    VisitRunContent(content);
    return Advance(nAvanceContenuRun(content));
  }
  WalkStep nImage(IPlacementImageDocx&) final {
    VisitPicture();
    return Advance(1);
  }
  WalkStep nFinParagraphe(IParagrapheDocx&, IParagrapheDocx*, bool) final {
    VisitParagraphMark();
    return Advance(1);
  }

  WalkStep Advance(int length) {
    position_ = AddPositions(position_, length);
    return WalkStep::kNext;
  }

  int position_ = 0;
};

}  // namespace kz
