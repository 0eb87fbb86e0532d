#pragma once

#include <string_view>

#include "docx/tree/element.h"

namespace kz {

// An element that keeps its character data, in UTF-8, at its places among any children.
class TextElement : public CElementDocx {
 public:
  using CElementDocx::CElementDocx;
  ~TextElement() override;

  // The text in front of the first child; each text behind a child is a child of its own, without a name.
  std::string_view Text() const;
  void SetText(std::string_view text);

  void vAjouteTexte(std::string_view text) override;
  bool vbEcritContenu(CContexteEcritureXml& context) const override;

 protected:
  void FinishCopy(const CNoeudDocx& source, CXError& error, IRappelCopieDocx* callback) override;

 private:
  void AppendAfterChildren(std::string_view text);

  // The length, then the characters, in one block of the node memory; none while the text is empty.
  struct Characters;

  Characters* text_ = nullptr;
};

// An element that no class claims. Everything inside it is unknown too, and no visitor sees it.
using CElementDocxInconnu = TypedElement<ETypeNoeudDocx::kUnknown, TextElement>;

}  // namespace kz
