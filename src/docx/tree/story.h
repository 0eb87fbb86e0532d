#pragma once

#include "docx/tree/walk.h"

namespace kz {

class CNoeudDocx;
class COperationsParagraphes;
class CVisiteurDocument;

// A run of paragraphs that is walked and edited as a whole: the body of a document, a header or a footer.
class IStoryDocx {
 public:
  static constexpr int kHeaderFooterKind = 1;
  static constexpr int kDocumentKind = 3;

  virtual int nGetGenre() const = 0;
  // The node that holds the paragraphs; null when the story has none.
  virtual CNoeudDocx* Content() const = 0;
  // Announces the story to the visitor and, when it wants to enter, offers it the content.
  virtual void vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) = 0;
  // The same, after which the visitor hears the end of the last paragraph and of the story.
  virtual void vnAccepteVisiteur(CVisiteurDocument& visitor) = 0;
  // The edits of this story's paragraphs. It is defined with them.
  COperationsParagraphes vpclGetOperationsParagraphes();

 protected:
  ~IStoryDocx() = default;
};

// A header or footer, as a section names it. Only Content is left to define.
class IReferenceEnTetePiedDocx : public IStoryDocx {
 public:
  int nGetGenre() const final { return kHeaderFooterKind; }
  void vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) final;
  void vnAccepteVisiteur(CVisiteurDocument& visitor) final;

 protected:
  ~IReferenceEnTetePiedDocx() = default;
};

}  // namespace kz
