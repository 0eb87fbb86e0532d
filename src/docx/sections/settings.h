#pragma once

#include <cstdint>

#include "docx/package/part.h"

namespace kz {

class CPartieDocxSettings final : public TypedPart<ETypeNoeudDocx::kSettingsPart> {
 public:
  using TypedPart::TypedPart;

  ChildRules ChildSchema() const override;
};

// The settings of a document, which need not have a part for them.
// The distance between default tab stops, in micrometres.
int32_t DefaultTabInterval(const PackageDocx& package);
// Whether even pages have headers and footers of their own.
bool HasEvenAndOddHeaders(const PackageDocx& package);

}  // namespace kz
