/*
 * Presents one axis of a grid to the host: its lines, their values and captions, and how each cell
 * is shown. The axis and the result number their levels differently, and result_levels_ translates
 * between them for AxisPathOf and CheminJusquA. The grid adds the lines first and then calls
 * CalculeIndicateurs, whose flags the later queries read. Expanding, collapsing, marking and
 * filtering go through Apply to the definition's elements, and leave the flags already computed as
 * they are.
 */
#include "pivot/grid/header.h"

#include <algorithm>
#include <functional>

#include "foundation/errors/messages.h"
#include "foundation/text/string.h"
#include "pivot/definition/position_paths.h"

namespace kz {
namespace {

// The value of a cell that stands for all the values of its level.
constexpr std::u16string_view kAllValues = u"*";

// Counts the lines of one path: three shown measures give three on the measure axis and one on the
// other. With none shown, a path still gets its one line.
int BlockSize(const GridSource& source, AxisRole role) {
  return role == source.measure_axis ? std::max(static_cast<int>(source.shown_measures.size()), 1) : 1;
}

bool HasLabel(const Ref<CMesureTCD>& measure) { return *measure->pszGetLibelle() != u'\0'; }

}  // namespace

// The level of measures exists only when the axis carries two or more shown measures and at least
// one of them has a label.
CEnteteAxeTCD::CEnteteAxeTCD(const GridSource& source, AxisRole role)
    : source_(source),
      role_(role),
      elements_(source.definition->Axis(role).Elements()),
      has_measure_level_(BlockSize(source, role) > 1 && std::ranges::any_of(source.shown_measures, HasLabel)),
      lines_(elements_, BlockSize(source, role)) {
  for (const auto& element : elements_) result_levels_.push_back(source.result->nIndexElement(*element));
}

bool CEnteteAxeTCD::bInitialise(IChercheurProcedures* finder, CXError* error) {
  return std::ranges::all_of(elements_, [&](const auto& one) { return one->BindDisplayProcedure(finder, error); });
}

// Levels, lines and paths

CElementAxeTCD* CEnteteAxeTCD::ElementAt(int level) const {
  return level >= 0 && level < ElementCount() ? elements_[level].get() : nullptr;
}

Ref<IElementAxeTCD> CEnteteAxeTCD::piGetElementParent(int level) const {
  const CElementAxeTCD* element = ElementAt(level);
  return element ? element->pclCreeParent(source_.engine_elements) : nullptr;
}

bool CEnteteAxeTCD::bChercheElement(IElementAxeTCD& element, Ref<IElementAxeTCD>& found) const {
  found = ElementAt(IndexOfElement(elements_, *element.pclGetElement()));
  return found != nullptr;
}

bool CEnteteAxeTCD::bEstLigneTotal(int line) const {
  return nGetPremiereLigneTotal() != HeaderLines::kNoLine && line >= nGetPremiereLigneTotal();
}

// A position without any value stands for the total, so its answer is the first total line, or
// kNoLine when there is none.
int CEnteteAxeTCD::nChercheLigne(const ITcdPosition& position, INomsDimensions& names) const {
  CTupleValeursTCD path = PathOfPosition(elements_, position, names);
  FillMissingDates(elements_, path);
  return path.HasValue() ? lines_.nCherche(path) : nGetPremiereLigneTotal();
}

// For an axis made of the result's levels 2 and 0, the result path (a, b, c) becomes (c, a). A
// level that the result lacks stays unset.
CTableauValeursTCD CEnteteAxeTCD::AxisPathOf(const CTupleValeursTCD& result_path) const {
  CTableauValeursTCD path(ElementCount());
  for (int level = 0; level < path.size(); ++level) {
    if (result_levels_[level] >= 0) path.Borrow(level, result_path[result_levels_[level]]);
  }
  return path;
}

// Goes the opposite way to AxisPathOf: for an axis made of the result's levels 2 and 0, (c, a) up
// to level 0 gives (none, none, c). A `level` past the end means the whole path.
CTupleValeursTCD CEnteteAxeTCD::CheminJusquA(int level, const CTableauValeursTCD& axis_path) const {
  CTupleValeursTCD path(static_cast<int>(source_.result->Elements().size()));
  for (int each = std::min(level, ElementCount() - 1); each >= 0; --each) {
    if (result_levels_[each] >= 0) path.Borrow(result_levels_[each], axis_path[each]);
  }
  return path;
}

bool CEnteteAxeTCD::IsMarked(const CTableauValeursTCD& axis_path) const {
  return std::ranges::any_of(elements_, [&](const auto& element) {
    return element->bAMarques() &&
           element->bEstMarque(CheminJusquA(ElementCount(), axis_path), source_.result->Elements());
  });
}

// Values and captions

const CXValeur* CEnteteAxeTCD::pclGetValeurLigne(int level, int line) const {
  return ElementAt(level) ? lines_.ValueAt(line, level) : nullptr;
}

// A negative line counts as the first, and with no shown measure the answer is null.
const CMesureTCD* CEnteteAxeTCD::MeasureOf(int line) const {
  return source_.shown_measures.empty() ? nullptr
                                        : source_.shown_measures[lines_.IndexInBlock(std::max(line, 0))].get();
}

void CEnteteAxeTCD::GetValeur(int level, int line, CXValeur& value) const {
  if (const CXValeur* key = pclGetValeurLigne(level, line)) {
    value = *key;
  } else if (bEstNiveauMesures(level) && !bEstLigneTotal(line)) {
    value = CXValeur::Text(MeasureOf(line)->pszGetLibelle());
  } else {
    value = CXValeur::Text(kAllValues);
  }
}

void CEnteteAxeTCD::GetLibelle(int level, int line, IContexteLibelles* context, CXChaine& caption) const {
  caption.Vide();
  if (bEstLigneTotal(line)) {
    caption = TotalCaption(line);
  } else if (bEstNiveauMesures(level)) {
    caption = MeasureOf(line)->pszGetLibelle();
  } else if (const CXValeur* key = pclGetValeurLigne(level, line)) {
    elements_[level]->GetLibelleValeur(*key, context, caption);
  }
}

// The measure's own text for this axis comes first. When it is empty, or no measure is shown, a
// standard message is chosen by the aggregation, taken as a sum when there is no measure.
CXChaine CEnteteAxeTCD::TotalCaption(int line) const {
  const CMesureTCD* measure = MeasureOf(line);
  CXChaine caption;
  if (measure) caption = role_ == AxisRole::kRows ? measure->pszGetTexte3() : measure->pszGetTexte4();
  if (caption.empty()) bChaineMessage(TotalCaptionOf(measure ? measure->Code() : Aggregation::kSum), caption);
  return caption;
}

// How cells are shown

void CEnteteAxeTCD::CalculeIndicateurs() {
  lines_.Number();
  flags_.clear();
  for (int level = 0; level < nGetNombreNiveaux(); ++level) {
    for (int line = 0; line < nGetNombreLignes(); ++line) flags_.push_back(nCalculeIndicateurs(level, line));
  }
}

uint8_t CEnteteAxeTCD::nCalculeIndicateurs(int level, int line) const {
  if (bEstLigneTotal(line)) {
    const bool continues = bEstLigneTotal(line - 1) && TotalCaption(line) == TotalCaption(line - 1);
    return (continues ? kContinues : 0) | (level > 0 ? kNoValue : 0);
  }
  if (!ElementAt(level)) return 0;
  if (!lines_.HasValueAt(line, level)) return kNoValue;

  // For the lines (A, X) and (A, Y) one level is common, so the second continues the first at
  // level 0 (1 > 0) but not at level 1.
  uint8_t flags = lines_.CommonLevelsWithPrevious(line) > level ? kContinues : 0;
  // The element one level down holds the collapsed state, so the deepest level is neither
  // collapsed nor expanded.
  if (const CElementAxeTCD* next = ElementAt(level + 1)) {
    const bool collapsed =
        next->bAEtat() && next->bEstReduit(CheminJusquA(level, lines_.PathOf(line)), source_.result->Elements());
    flags |= collapsed ? kCollapsed : kExpanded;
  }
  return flags;
}

uint8_t CEnteteAxeTCD::FlagsAt(int level, int line) const {
  const size_t index = static_cast<size_t>(level) * nGetNombreLignes() + line;
  return level >= 0 && HasLine(line) && index < flags_.size() ? flags_[index] : 0;
}

Expansion CEnteteAxeTCD::nGetEtatDeveloppement(int level, int line) const {
  const uint8_t flags = FlagsAt(level, line);
  if (flags & kCollapsed) return Expansion::kCollapsed;
  return flags & kExpanded ? Expansion::kExpanded : Expansion::kNone;
}

// What the host changes

template <class Operation>
void CEnteteAxeTCD::Apply(Operation operation, int element_level, int level, int line) {
  CElementAxeTCD* element = ElementAt(element_level);
  if (!element || level < 0 || !HasLine(line) || bEstLigneTotal(line)) return;
  // A path with no value at the level would match every line under the one above: a total or subtotal stands for
  // all of them, and the host's action on it changes nothing.
  const CTableauValeursTCD& path = lines_.PathOf(line);
  if (!path[level]) return;
  std::invoke(operation, *element, CheminJusquA(level, path), source_.result->Elements());
}

// The operation goes to the element one level down with the path as far as `level`; on the deepest
// level there is no such element and nothing happens.
void CEnteteAxeTCD::Developpe(int level, int line) { Apply(&CElementAxeTCD::bDeveloppe, level + 1, level, line); }

void CEnteteAxeTCD::Reduit(int level, int line) {
  Apply(
      [](CElementAxeTCD& element, const CTupleValeursTCD& path, ElementSpan list) {
        bool state_empty = false;
        element.bReduit(path, list, state_empty);
      },
      level + 1, level, line);
}

void CEnteteAxeTCD::Marque(int level, int line) { Apply(&CElementAxeTCD::bMarque, level, level, line); }

void CEnteteAxeTCD::AjouteFiltre(int level, int line) { Apply(&CElementAxeTCD::AjouteFiltre, level, level, line); }

AttributeKind CEnteteAxeTCD::LineKind() const {
  return role_ == AxisRole::kRows ? AttributeKind::kRowLine : AttributeKind::kColumnLine;
}

// The attribute is kept in the definition under the line's path, so it does not depend on line
// numbers.
int32_t CEnteteAxeTCD::nGetAttributLigne(int line) const {
  if (!HasLine(line)) return kNoAttribute;
  return source_.definition->CellStore().nGetAttributLigne(lines_.PathOf(line), LineKind());
}

void CEnteteAxeTCD::SetAttributLigne(int line, int32_t attribute) {
  if (HasLine(line)) source_.definition->CellStore().SetAttributLigne(lines_.PathOf(line), LineKind(), attribute);
}

}  // namespace kz
