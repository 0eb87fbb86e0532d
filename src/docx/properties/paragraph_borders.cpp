/*
 * Reads and writes the borders of a paragraph, one child element per side, named through a table
 * that the side's number indexes.
 */
#include "docx/properties/paragraph_borders.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

constexpr ChildRule kChildren[] = {{"top", kBorder},   {"left", kBorder},    {"bottom", kBorder},
                                   {"right", kBorder}, {"between", kBorder}, {"bar", kBorder}};
// Must keep the order of BorderSide, whose numbers index it; kChildren has an order of its own.
constexpr std::string_view kSideNames[] = {"top", "bottom", "left", "right", "between", "bar"};

}  // namespace

CElementDocxBordure* CElementDocxPBdr::Border(BorderSide side) const { return FindBorder(this, kSideNames, side); }

void CElementDocxPBdr::SetBorder(BorderSide side, const ITraitHote* line) {
  if (!line || side > BorderSide::kBar) return;
  EnsureChild<CElementDocxBordure>(kSideNames[static_cast<size_t>(side)]).CopieDeBordureCadre(line);
}

ChildRules CElementDocxPBdr::ChildSchema() const { return kChildren; }

}  // namespace kz
