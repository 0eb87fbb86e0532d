/*
 * Turns the callbacks of a walk over a story into paragraphs with a beginning and an end. Handlers
 * pass what they are given to an overridable method and record its answer in last_answer_, from
 * which WalkToEnd learns whether the visitor broke off the walk. The end of a paragraph is
 * reported late, when the next one begins or the walk is over, so that it can name its successor.
 */
#include "docx/tree/document_visitor.h"

namespace kz {

WalkStep CVisiteurDocument::VisiteDocument(IStoryDocx& document) {
  // document_ is set by OnDocument during the walk, so no end is reported for a document that was
  // never announced.
  if (WalkToEnd(document) && document_) nFinDocument(*document_, no_paragraph_);
  return WalkStep::kStop;
}

WalkStep CVisiteurDocument::VisiteEnTetePied(IReferenceEnTetePiedDocx& reference) {
  if (WalkToEnd(reference)) nFinEnTetePied(reference, no_paragraph_);
  return WalkStep::kStop;
}

bool CVisiteurDocument::WalkToEnd(IStoryDocx& story) {
  story.vnAccepteVisiteur(static_cast<IVisiteurNoeudsDocx&>(*this));
  // After a stop, neither the open paragraph nor the story gets its end reported.
  if (last_answer_ == WalkStep::kStop) return false;
  if (open_paragraph_ && nFinParagraphe(*open_paragraph_, nullptr, paragraph_is_empty_) == WalkStep::kStop) {
    return false;
  }
  open_paragraph_ = nullptr;
  return true;
}

WalkStep CVisiteurDocument::OnDocument(CDocumentDocx& document) {
  document_ = &document;
  return last_answer_ = nDebutDocument(document);
}

WalkStep CVisiteurDocument::OnHeaderFooter(IReferenceEnTetePiedDocx& reference) {
  return last_answer_ = nDebutEnTetePied(reference);
}

WalkStep CVisiteurDocument::OnParagraph(IParagrapheDocx& paragraph) {
  no_paragraph_ = false;
  // With paragraphs A then B, the call for B first ends A, with B as its successor, and then
  // begins B. The emptiness passed on is still that of A, so the flag may be reset only
  // afterwards. The same paragraph offered twice in a row is not ended in between.
  if (open_paragraph_ && open_paragraph_ != &paragraph &&
      nFinParagraphe(*open_paragraph_, &paragraph, paragraph_is_empty_) == WalkStep::kStop) {
    open_paragraph_ = nullptr;
    return last_answer_ = WalkStep::kStop;
  }
  paragraph_is_empty_ = true;
  open_paragraph_ = &paragraph;
  return last_answer_ = nDebutParagraphe(paragraph);
}

WalkStep CVisiteurDocument::OnRunContent(IContenuRunDocx& content) {
  // Only run content clears this flag. The other inline handlers leave it alone, so a paragraph
  // where they alone were called still counts as empty.
  paragraph_is_empty_ = false;
  AvantElementEnLigne();
  return last_answer_ = nContenuRun(content);
}

WalkStep CVisiteurDocument::OnSection(IGeometrieSectionDocx& section) { return last_answer_ = nSection(section); }

WalkStep CVisiteurDocument::OnHyperlink(ILienHypertexteDocx& hyperlink) {
  AvantElementEnLigne();
  return last_answer_ = nLienHypertexte(hyperlink);
}

WalkStep CVisiteurDocument::OnPicture(IPlacementImageDocx& picture) {
  AvantElementEnLigne();
  return last_answer_ = nImage(picture);
}

WalkStep CVisiteurDocument::OnFieldCharacter(ICaractereChampDocx& character) {
  AvantElementEnLigne();
  return last_answer_ = nCaractereChamp(character);
}

WalkStep CVisiteurDocument::OnSimpleField(IChampSimpleDocx& field) {
  AvantElementEnLigne();
  return last_answer_ = nChampSimple(field);
}

WalkStep CVisiteurDocument::OnFieldInstruction(IInstructionChampDocx& instruction) {
  AvantElementEnLigne();
  return last_answer_ = nInstructionChamp(instruction);
}

}  // namespace kz
