#include "docx/properties/numbering_reference.h"

#include "docx/codecs/one_value.h"
#include "docx/package/package.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

constexpr ChildRule kChildren[] = {{"ilvl", kValue}, {"numId", kValue}, {"numberingChange"}, {"ins"}};
constexpr ChildValue kLevel{"ilvl", kIntegerVal};
constexpr ChildValue kListId{"numId", kIntegerVal};

// Asks the document's numbering about a level of the list that the reference names.
template <class Answer>
Answer* AskNumbering(const CElementDocxNumPr& reference, Answer* (INumberingDefinitions::*find)(int32_t, int32_t) const,
                     int32_t level) {
  const std::optional<int32_t> id = kListId.Find(&reference);
  const PackageDocx* package = reference.Package();
  const INumberingDefinitions* numbering = package ? package->Numbering() : nullptr;
  return id && numbering ? (numbering->*find)(*id, level) : nullptr;
}

}  // namespace

int32_t CElementDocxNumPr::vnGetNumId() const { return kListId.Get(this); }
void CElementDocxNumPr::SetNumId(int32_t id) { kListId.Set(*this, id); }

int32_t CElementDocxNumPr::vnGetNiveau() const { return kLevel.Get(this); }
void CElementDocxNumPr::SetIlvl(int32_t level) { kLevel.Set(*this, level); }

bool CElementDocxNumPr::CancelsNumbering() const { return kListId.Find(this) == 0; }

INiveauNumerotationDocx* CElementDocxNumPr::vpiGetDefinitionNiveau(int32_t level) const {
  return AskNumbering(*this, &INumberingDefinitions::FindLevelDefinition, level);
}

CElementDocx* CElementDocxNumPr::pclGetNiveau(int32_t level) const {
  return AskNumbering(*this, &INumberingDefinitions::FindLevel, level);
}

ChildRules CElementDocxNumPr::ChildSchema() const { return kChildren; }

}  // namespace kz
