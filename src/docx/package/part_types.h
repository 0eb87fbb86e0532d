#pragma once

#include <string>
#include <string_view>

#include "docx/tree/node_type.h"

namespace kz {

// What the format says of one type of part.
struct PartTraits {
  ETypeNoeudDocx type;
  // Empty where the type has none.
  std::string_view relationship_type;
  std::string_view content_type;
  // The name of a new part, from the folder of the part that refers to it, without number and extension.
  std::u16string_view file_stem;
  bool numbered = false;
};

const PartTraits& TraitsOf(ETypeNoeudDocx part_type);
// A binary part for a content type that the model does not read.
ETypeNoeudDocx PartTypeOfContent(std::string_view content_type);
// The usual content type of the target of such a relationship; empty when there is none.
std::string_view ContentTypeOfRelationship(std::string_view relationship_type);
// For the extension of a GIF, PNG or JPEG file, with or without its dot; else empty.
std::string_view ContentTypeOfImage(std::u16string_view extension);
// The relationship type as a Strict package, or a Transitional one, spells it.
std::string SpellRelationshipType(std::string_view relationship_type, bool strict);

}  // namespace kz
