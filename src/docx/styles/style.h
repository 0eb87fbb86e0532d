#pragma once

#include <string_view>

#include "docx/package/definitions.h"
#include "docx/tree/ordered_element.h"

namespace kz {

// A named set of properties. Texts are UTF-8, and empty when the style does not state them.
class CElementDocxStyle final : public TypedElement<ETypeNoeudDocx::kStyle, OrderedElement> {
 public:
  std::string_view Id() const;
  // The id of the style that this one inherits from.
  std::string_view BasedOn() const;
  // A type that is missing or not understood is kParagraph.
  StyleType Type() const;
  // Whether the style applies to the elements of its type that name none.
  bool IsDefault() const;

  ChildRules ChildSchema() const override;
  // The default paragraph style, "Normal".
  void vInitialiseDefaut() override;
};

}  // namespace kz
