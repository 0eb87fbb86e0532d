// What a document answers from the content of its parts.

#include "docx/document/document.h"
#include "docx/document/plain_text_visitor.h"
#include "docx/sections/settings.h"
#include "docx/text/document_part.h"

namespace kz {

Color CDocumentDocx::GetCouleurFond() const {
  const auto* main = RegisteredPart<CPartieDocxDocument>();
  // An empty document has no main part, and a main part may have no background, so both are tested
  // before the color is read.
  const CElementDocxBackground* background = main ? main->Background() : nullptr;
  return background ? background->Rgb() : kAutomaticColor;
}

int32_t CDocumentDocx::nGetTabulationDefaut() const { return DefaultTabInterval(*this); }

CXChaine CDocumentDocx::GetTexteBrut() {
  // The visitor gathers text during the walk, so Text() is taken afterwards.
  CVisiteurTexteBrut visitor(/*separate_paragraphs=*/true);
  vnAccepteVisiteur(visitor);
  return visitor.Text();
}

}  // namespace kz
