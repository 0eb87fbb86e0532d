/*
 * Brings image bytes into the package and finds them again. The host's painter decodes the bytes
 * to learn their format and pixel size; LinkImage accepts or refuses them on that answer, then
 * adds the part, its relationship and its content type. RelatedImage goes the other way, from a
 * relationship id to the target's content.
 */
#include "docx/pictures/image_link.h"

#include "component/module/host_components.h"
#include "docx/api/host_image.h"
#include "docx/codecs/units.h"
#include "docx/package/package.h"
#include "docx/package/raw_parts.h"
#include "docx/package/relationships.h"
#include "foundation/text/ascii.h"

namespace kz {
namespace {

std::u16string_view ExtensionOf(std::u16string_view format_name) {
  // Format names carry no dot, so "PNG" is compared with "png" and gives ".png". The answer views
  // a literal and therefore outlives the format name.
  for (const std::u16string_view extension : {u".gif", u".png", u".jpeg", u".jpg"}) {
    if (ascii::EqualIgnoringCase(extension.substr(1), format_name)) return extension;
  }
  return {};
}

}  // namespace

ImageFacts LitInfosImage(const CXChaineAnsi& bytes) {
  const auto image = RefCast<IImageHote>(pclPeintreObtientObjet(nullptr, 0, nullptr));
  if (!image || !image->Load(CXTamponOctets(bytes.bytes()), IImageHote::kLoadOptions, 0)) return {};
  return {ExtensionOf(image->FormatName()),
          {PixelsToMicrometres(image->Width()), PixelsToMicrometres(image->Height())}};
}

std::optional<LinkedImage> LinkImage(const CNoeudDocx& element, const CXChaineAnsi& bytes) {
  CPartieDocx* part = element.pclGetPartie();
  if (!part) return std::nullopt;
  // Both refusals come before the first change, so a refused image leaves the package as it was.
  const ImageFacts facts = LitInfosImage(bytes);
  if (facts.extension.empty()) return std::nullopt;

  PackageDocx& package = *part->Package();
  const CElementDocxRelationship& relationship = part->AjouteRelation(
      MakeRef<CPartieDocxImage>(package, bytes, facts.extension), TraitsOf(CPartieDocxImage::kType).relationship_type);
  package.AjouteTypeImage(facts.extension);
  return LinkedImage{std::string(relationship.Id()), facts.size};
}

CXChaineAnsi RelatedImage(const CNoeudDocx& element, std::string_view relationship_id) {
  const CPartieDocx* part = element.pclGetPartie();
  if (!part || relationship_id.empty()) return {};
  const CElementDocxRelationship* relationship = part->pclChercheRelation(relationship_id);
  return relationship ? relationship->GetContenuCible() : CXChaineAnsi();
}

}  // namespace kz
