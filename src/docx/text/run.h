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

// Goes on from what a visitor answered to such a holder.
inline WalkStep EnterIfAsked(WalkStep answer, const CNoeudDocx& holder, IVisiteurNoeudsDocx& visitor) {
  return answer == WalkStep::kEnter ? VisitInlineContent(holder, visitor) : answer;
}

}  // namespace kz
