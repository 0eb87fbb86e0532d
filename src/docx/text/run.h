#pragma once

#include "docx/tree/element.h"

namespace kz {

// Items that share one character format.
class CElementDocxR final : public TypedElement<ETypeNoeudDocx::kR, CElementDocxConteneur> {
 public:
  WalkStep vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) override;
  ChildRules ChildSchema() const override;
};

// Offers the children of a paragraph, run, hyperlink or simple field, but for its properties, which hold nothing that a
// visitor sees. Answers kStop or kNext.
WalkStep VisitInlineContent(const CNoeudDocx& holder, IVisiteurNoeudsDocx& visitor);

// The same from the child at index `first`, telling `before(index)` of each child ahead of offering it.
template <class Before>
WalkStep VisitInlineContentFrom(const CNoeudDocx& holder, int first, IVisiteurNoeudsDocx& visitor, Before before) {
  for (int index = first; index < std::ssize(holder.Children()); ++index) {
    CElementDocx& child = *holder.Children()[index];
    if (child.vnGetType() == ETypeNoeudDocx::kRPr || child.vnGetType() == ETypeNoeudDocx::kPPr) continue;
    before(index);
    if (child.vnAccepteVisiteur(visitor) == WalkStep::kStop) return WalkStep::kStop;
  }
  return WalkStep::kNext;
}

// Goes on from what a visitor answered to such a holder.
inline WalkStep EnterIfAsked(WalkStep answer, const CNoeudDocx& holder, IVisiteurNoeudsDocx& visitor) {
  return answer == WalkStep::kEnter ? VisitInlineContent(holder, visitor) : answer;
}

}  // namespace kz
