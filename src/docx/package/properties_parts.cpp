/*
 * Reads the author from the core properties, where "creator" is the one child with a rule; without
 * it the author is empty.
 */
#include "docx/package/properties_parts.h"

namespace kz {
namespace {

constexpr ChildRule kCoreChildren[] = {{"creator", ETypeNoeudDocx::kCreator}};

}  // namespace

CXChaine CPartieDocxCoreProperties::GetAuteur() const {
  const auto* creator = FirstChild<CElementDocxCreator>();
  return creator ? CXChaine(creator->Text()) : CXChaine();
}

ChildRules CPartieDocxCoreProperties::ChildSchema() const { return kCoreChildren; }

}  // namespace kz
