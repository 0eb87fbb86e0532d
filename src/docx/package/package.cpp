/*
 * Keeps quick access to the parts that are asked for most, and passes questions about content
 * types to the root part. RegisterParts has to run again when the relationships change, since the
 * table is filled only from the targets found at that moment.
 */
#include "docx/package/package.h"

#include <algorithm>

#include "docx/package/relationships.h"

namespace kz {

using enum ETypeNoeudDocx;

bool PackageDocx::IsRegisteredType(ETypeNoeudDocx type) {
  constexpr ETypeNoeudDocx kTypes[] = {kCorePropertiesPart, kDocumentPart, kStylesPart,
                                       kSettingsPart,       kThemePart,    kNumberingPart};
  return std::ranges::find(kTypes, type) != std::end(kTypes);
}

void PackageDocx::RegisterParts() {
  registered_.fill({});
  // The targets of the root come first because they supply the main part, which is null until
  // then. The main document's own targets follow and replace earlier ones of the same type.
  RegisterTargetsOf(content_types_.get());
  RegisterTargetsOf(MainPart());
  // The cast of a missing part gives null, so absent styles or numbering need no case of their
  // own.
  styles_ = dynamic_cast<IStyleDefinitions*>(RegisteredPart(kStylesPart));
  numbering_ = dynamic_cast<INumberingDefinitions*>(RegisteredPart(kNumberingPart));
}

void PackageDocx::RegisterTargetsOf(const CPartieDocx* source) {
  if (!source || !source->Relations()) return;
  for (const auto* relationship : source->Relations()->All()) {
    CPartieDocx* target = relationship->TargetPart();
    // A document that the main one refers to does not take its place.
    if (target && target->vnGetType() != source->vnGetType()) EnregistrePartie(*target);
  }
}

void PackageDocx::EnregistrePartie(CPartieDocx& part) {
  if (IsRegisteredType(part.vnGetType())) registered_[static_cast<size_t>(part.vnGetType())] = &part;
}

std::string_view PackageDocx::TypeDeContenu(std::u16string_view path, std::string_view relationship_type) const {
  const std::string_view own = content_types_ ? content_types_->pszChercheOverride(path) : std::string_view();
  // The Default is left out on purpose: for "xml" it would say "application/xml", which does not
  // tell styles from settings.
  return own.empty() ? ContentTypeOfRelationship(relationship_type) : own;
}

void PackageDocx::AjouteTypeImage(std::u16string_view extension) {
  if (content_types_) content_types_->AjouteDefautImage(extension);
}

void PackageDocx::DeclareContentType(const CPartieDocx& part) {
  if (content_types_) content_types_->Declare(part);
}

}  // namespace kz
