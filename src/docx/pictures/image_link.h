#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "docx/tree/node.h"
#include "foundation/drawing/geometry.h"
#include "foundation/text/byte_string.h"

// How an element reaches an image of the package, and how a new image enters it.
namespace kz {

struct ImageFacts {
  // With its dot; empty for a format other than GIF, PNG and JPEG.
  std::u16string_view extension;
  // In micrometres, at 96 dots per inch.
  Size size;
};

// Asks the host's painter. All is empty when there is none, or when it cannot read the bytes.
ImageFacts LitInfosImage(const CXChaineAnsi& bytes);

// An image that has become a part of the package.
struct LinkedImage {
  std::string relationship_id;
  Size natural_size;
};

// Adds an image part, its content type, and a relationship to it from the part that holds the element. Adds and answers
// nothing when the format has no extension, or the element no part.
std::optional<LinkedImage> LinkImage(const CNoeudDocx& element, const CXChaineAnsi& bytes);

// What a relationship of the element's part leads to; empty when there is none.
CXChaineAnsi RelatedImage(const CNoeudDocx& element, std::string_view relationship_id);

}  // namespace kz
