#pragma once

#include "docx/tree/document_visitor.h"
#include "foundation/text/string.h"

namespace kz {

// Gathers the text of what it visits: tabs, line breaks and non-breaking hyphens included, field instructions not.
class CVisiteurTexteBrut final : public CVisiteurDocument {
 public:
  // With `separate_paragraphs`, CR LF comes between two paragraphs.
  explicit CVisiteurTexteBrut(bool separate_paragraphs) : separate_paragraphs_(separate_paragraphs) {}

  const CXChaine& Text() const { return text_; }

 private:
  WalkStep nDebutParagraphe(IParagrapheDocx& paragraph) override;
  WalkStep nFinParagraphe(IParagrapheDocx& paragraph, IParagrapheDocx* next, bool empty) override;
  WalkStep nContenuRun(IContenuRunDocx& content) override;

  const bool separate_paragraphs_;
  bool first_paragraph_ = true;
  CXChaine text_;
};

}  // namespace kz
