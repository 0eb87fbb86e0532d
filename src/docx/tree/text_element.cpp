#include "docx/tree/text_element.h"

#include "docx/tree/xml_writer.h"

namespace kz {

bool TextElement::vbEcritContenu(CContexteEcritureXml& context) const {
  return CElementDocx::vbEcritContenu(context) && context.bEcritTexte(text_);
}

void TextElement::FinishCopy(const CNoeudDocx& source, CXError&, IRappelCopieDocx*) {
  text_ = static_cast<const TextElement&>(source).text_;
}

}  // namespace kz
