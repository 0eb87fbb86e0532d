/*
 * Passes a header or footer that has content to a visitor: one kind is asked before the children
 * are walked, the other takes over the visit.
 */
#include "docx/tree/story.h"

#include "docx/tree/document_visitor.h"
#include "docx/tree/element.h"

namespace kz {

void IReferenceEnTetePiedDocx::vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) {
  const CNoeudDocx* content = Content();
  if (content && visitor.OnHeaderFooter(*this) == WalkStep::kEnter) content->VisitChildren(visitor);
}

void IReferenceEnTetePiedDocx::vnAccepteVisiteur(CVisiteurDocument& visitor) {
  if (Content()) visitor.VisiteEnTetePied(*this);
}

}  // namespace kz
