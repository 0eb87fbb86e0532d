#pragma once

#include "docx/tree/element.h"

namespace kz {

// A format as a base of the element that has it:
//
//   class CElementDocxP final : public TypedElement<kP>, public RunFormatOf<CElementDocxP> { ... };
//
// An element with two formats has two operations of some names, so callers go through the interfaces.
template <class Element, class Format>
class ElementFormat : public Format {
 public:
  CElementDocx* vpclGetElement() const final { return const_cast<Element*>(static_cast<const Element*>(this)); }

 protected:
  ~ElementFormat() = default;
};

}  // namespace kz
