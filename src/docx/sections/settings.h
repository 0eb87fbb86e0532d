#pragma once

#include <cstdint>

#include "docx/package/part.h"
#include "docx/tree/element.h"

namespace kz {

class CPartieDocxSettings final : public TypedPart<ETypeNoeudDocx::kSettingsPart> {
 public:
  using TypedPart::TypedPart;

  ChildRules ChildSchema() const override;
};

// The two settings that are read, through the functions below.
using CElementDocxDefaultTabStop = TypedElement<ETypeNoeudDocx::kDefaultTabStop>;
using CElementDocxEvenAndOddHeaders = TypedElement<ETypeNoeudDocx::kEvenAndOddHeaders>;

// The settings of a document, which need not have a part for them.
// The distance between default tab stops, in micrometres.
int32_t DefaultTabInterval(const PackageDocx& package);
// Whether even pages have headers and footers of their own.
bool HasEvenAndOddHeaders(const PackageDocx& package);

}  // namespace kz
