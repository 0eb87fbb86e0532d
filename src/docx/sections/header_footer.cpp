#include "docx/sections/header_footer.h"

#include "docx/codecs/name_list.h"
#include "docx/package/relationships.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

constexpr std::string_view kTypeNames[] = {"default", "even", "first"};
constexpr AttributeRule kReferenceType{Wml("type"), NameListCodec(HeaderFooterType::kDefault, kTypeNames)};
constexpr AttributeRule kRelationshipId{RelationshipName("id"), Utf8Codec{}};

constexpr ChildRule kBlocks[] = {{"p", kP}, {"tbl", kTbl}};

}  // namespace

HeaderFooterType HeaderFooterReference::Type() const { return Get(kReferenceType); }

CPartieDocx* HeaderFooterReference::TargetPart() const {
  const CPartieDocx* holder = pclGetPartie();
  const CElementDocxRelationship* relationship = holder ? holder->pclChercheRelation(Get(kRelationshipId)) : nullptr;
  CPartieDocx* target = relationship ? relationship->TargetPart() : nullptr;
  const ETypeNoeudDocx expected = vnGetType() == kHeaderReference ? kHeaderPart : kFooterPart;
  return target && target->vnGetType() == expected ? target : nullptr;
}

ChildRules HeaderFooterPart::ChildSchema() const { return kBlocks; }

void HeaderFooterPart::vInitialiseDefaut() {
  DeclareUsualNamespaces();
  AppendChild("p").AppendChild("pPr");
}

}  // namespace kz
