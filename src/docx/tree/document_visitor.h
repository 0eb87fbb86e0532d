#pragma once

#include "docx/tree/story.h"
#include "docx/tree/walk.h"

namespace kz {

// The base of the visitors of a story. It turns the walk over the elements into paragraphs that begin and end: one ends
// when the next begins, or with the story. It skips tables. It serves one walk, and resets nothing for a second.
class CVisiteurDocument : public IVisiteurNoeudsDocx {
 public:
  virtual ~CVisiteurDocument() = default;

  // Walk a whole story. Both answer kStop.
  WalkStep VisiteDocument(IStoryDocx& document);
  WalkStep VisiteEnTetePied(IReferenceEnTetePiedDocx& reference);

  WalkStep OnDocument(CDocumentDocx& document) final;
  WalkStep OnHeaderFooter(IReferenceEnTetePiedDocx& reference) final;
  WalkStep OnParagraph(IParagrapheDocx& paragraph) final;
  WalkStep OnRunContent(IContenuRunDocx& content) final;
  WalkStep OnSection(IGeometrieSectionDocx& section) final;
  WalkStep OnHyperlink(ILienHypertexteDocx& hyperlink) final;
  WalkStep OnPicture(IPlacementImageDocx& picture) final;
  WalkStep OnFieldCharacter(ICaractereChampDocx& character) final;
  WalkStep OnSimpleField(IChampSimpleDocx& field) final;
  WalkStep OnFieldInstruction(IInstructionChampDocx& instruction) final;

 protected:
  // What a visitor overrides. Left as they are, these see everything and do nothing.
  virtual WalkStep nDebutDocument(CDocumentDocx&) { return WalkStep::kEnter; }
  virtual WalkStep nFinDocument(CDocumentDocx&, bool /*no_paragraph*/) { return WalkStep::kEnter; }
  virtual WalkStep nDebutEnTetePied(IReferenceEnTetePiedDocx&) { return WalkStep::kEnter; }
  virtual WalkStep nFinEnTetePied(IReferenceEnTetePiedDocx&, bool /*no_paragraph*/) { return WalkStep::kEnter; }
  virtual WalkStep nDebutParagraphe(IParagrapheDocx&) { return WalkStep::kEnter; }
  // `next` is null at the end of the story. `empty` says that no run content was visited in the paragraph.
  virtual WalkStep nFinParagraphe(IParagrapheDocx&, IParagrapheDocx* /*next*/, bool /*empty*/) {
    return WalkStep::kEnter;
  }
  virtual WalkStep nContenuRun(IContenuRunDocx&) { return WalkStep::kEnter; }
  virtual WalkStep nSection(IGeometrieSectionDocx&) { return WalkStep::kEnter; }
  virtual WalkStep nLienHypertexte(ILienHypertexteDocx&) { return WalkStep::kEnter; }
  virtual WalkStep nImage(IPlacementImageDocx&) { return WalkStep::kNext; }
  // Called before run content, a hyperlink, a picture and each piece of a field.
  virtual void AvantElementEnLigne() {}
  virtual WalkStep nCaractereChamp(ICaractereChampDocx&) { return WalkStep::kNext; }
  virtual WalkStep nChampSimple(IChampSimpleDocx&) { return WalkStep::kEnter; }
  virtual WalkStep nInstructionChamp(IInstructionChampDocx&) { return WalkStep::kNext; }

  // The paragraph that has begun and not ended.
  IParagrapheDocx* OpenParagraph() const { return open_paragraph_; }

 private:
  // Walks the story and ends its last paragraph. False when the visitor stopped first.
  bool WalkToEnd(IStoryDocx& story);

  CDocumentDocx* document_ = nullptr;
  IParagrapheDocx* open_paragraph_ = nullptr;
  WalkStep last_answer_ = WalkStep::kEnter;
  bool no_paragraph_ = true;
  bool paragraph_is_empty_ = true;
};

}  // namespace kz
