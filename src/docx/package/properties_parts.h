/*
 * Gives the core properties a class of their own for reading the author, while the extended
 * properties get by with the general behaviour of a part.
 */
#pragma once

#include "docx/package/part.h"
#include "docx/tree/text_element.h"
#include "foundation/text/string.h"

namespace kz {

using CElementDocxCreator = TypedElement<ETypeNoeudDocx::kCreator, TextElement>;

class CPartieDocxCoreProperties final : public TypedPart<ETypeNoeudDocx::kCorePropertiesPart> {
 public:
  using TypedPart::TypedPart;

  // The text of the first creator.
  CXChaine GetAuteur() const;

  ChildRules ChildSchema() const override;
};

using CPartieDocxExtendedProperties = TypedPart<ETypeNoeudDocx::kExtendedPropertiesPart>;

}  // namespace kz
