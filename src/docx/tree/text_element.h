#pragma once

#include <string>
#include <string_view>

#include "docx/tree/element.h"

namespace kz {

// An element that keeps its character data, in UTF-8, and writes it after any children.
class TextElement : public CElementDocx {
 public:
  using CElementDocx::CElementDocx;

  std::string_view Text() const { return text_; }
  void SetText(std::string_view text) { text_ = text; }

  void vAjouteTexte(std::string_view text) override { text_ += text; }
  bool vbEcritContenu(CContexteEcritureXml& context) const override;

 protected:
  void FinishCopy(const CNoeudDocx& source, CXError& error, IRappelCopieDocx* callback) override;

 private:
  std::string text_;
};

// An element that no class claims. Everything inside it is unknown too, and no visitor sees it.
using CElementDocxInconnu = TypedElement<ETypeNoeudDocx::kUnknown, TextElement>;

}  // namespace kz
