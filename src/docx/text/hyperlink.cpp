/*
 * Reads a link's attributes, finds its address through the relationships of its part, and walks
 * its runs for a visitor.
 */
#include "docx/text/hyperlink.h"

#include "docx/package/relationships.h"
#include "docx/text/run.h"

namespace kz {
namespace {

// Unlike the other two names, this one lies in the relationships namespace, not in that of
// WordprocessingML.
constexpr AttributeRule kId{RelationshipName("id"), Utf8Codec{}};
constexpr AttributeRule kTooltip{Wml("tooltip"), Utf16Codec{}};
constexpr AttributeRule kBookmark{Wml("anchor"), Utf16Codec{}};

// A link may hold further links, which are offered to the visitor in turn with its runs.
constexpr ChildRule kChildren[] = {{"r", ETypeNoeudDocx::kR}, {"hyperlink", ETypeNoeudDocx::kHyperlink}};

}  // namespace

std::string_view CElementDocxHyperlink::RelationshipId() const { return Get(kId); }
CXChaine CElementDocxHyperlink::Tooltip() const { return Get(kTooltip); }
CXChaine CElementDocxHyperlink::Anchor() const { return Get(kBookmark); }

CXChaine CElementDocxHyperlink::Target() const {
  const CPartieDocx* part = pclGetPartie();
  const std::string_view id = RelationshipId();
  // A link outside any part, one without an id and one whose id no relationship bears all end in
  // an empty address.
  const CElementDocxRelationship* relationship = part && !id.empty() ? part->pclChercheRelation(id) : nullptr;
  return relationship ? relationship->Target() : CXChaine();
}

WalkStep CElementDocxHyperlink::VisitContent(IVisiteurNoeudsDocx& visitor) {
  return VisitInlineContent(*this, visitor);
}

WalkStep CElementDocxHyperlink::vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) {
  return EnterIfAsked(visitor.OnHyperlink(*this), *this, visitor);
}

ChildRules CElementDocxHyperlink::ChildSchema() const { return kChildren; }

}  // namespace kz
