#include "docx/properties/numbering_reference.h"

#include "docx/codecs/one_value.h"
#include "docx/package/package.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

constexpr ChildRule kChildren[] = {{"ilvl", kValue}, {"numId", kValue}, {"numberingChange"}, {"ins"}};
constexpr ChildValue kLevel{"ilvl", kIntegerVal};
constexpr ChildValue kListId{"numId", kIntegerVal};

const INumberingDefinitions* NumberingOf(const CElementDocxNumPr& reference) {
  const PackageDocx* package = reference.Package();
  return package ? package->Numbering() : nullptr;
}

// Asks the document's numbering about a level of the list that the reference names.
template <class Answer>
Answer* AskNumbering(const CElementDocxNumPr& reference, Answer* (INumberingDefinitions::*find)(int32_t, int32_t) const,
                     int32_t level) {
  const std::optional<int32_t> id = kListId.Find(&reference);
  const INumberingDefinitions* numbering = NumberingOf(reference);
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

std::optional<int32_t> CElementDocxNumPr::DefinitionId() const {
  const std::optional<int32_t> id = kListId.Find(this);
  const INumberingDefinitions* numbering = NumberingOf(*this);
  return id && numbering ? numbering->FindDefinitionId(*id) : std::nullopt;
}

std::optional<int32_t> CElementDocxNumPr::StartOverride(int32_t level) const {
  const std::optional<int32_t> id = kListId.Find(this);
  const INumberingDefinitions* numbering = NumberingOf(*this);
  return id && numbering ? numbering->FindStartOverride(*id, level) : std::nullopt;
}

CElementDocx* CElementDocxNumPr::pclGetNiveau(int32_t level) const {
  return AskNumbering(*this, &INumberingDefinitions::FindLevel, level);
}

ChildRules CElementDocxNumPr::ChildSchema() const { return kChildren; }

}  // namespace kz
