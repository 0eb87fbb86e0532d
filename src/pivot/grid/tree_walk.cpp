/*
 * Visits the cells of a result tree that a definition lets through, going down one level at a
 * time. The constructor records the levels whose keys must be looped over; Descend follows those
 * records and takes the total branch wherever a level has none. At the bottom, VisitCombination
 * swaps a path with collapsed lines for its subtotal path and drops marked lines. Descend
 * overwrites path_ in place, so the path that a visitor receives holds only during the call.
 */
#include "pivot/grid/tree_walk.h"

#include <algorithm>

namespace kz {

CParcoursArbreTCD::CParcoursArbreTCD(const CContexteCalculTCD& result, const CDefinitionTCD& definition)
    : result_(result), path_(result.Tree().Depth()) {
  for (int level = 0; level < path_.size(); ++level) {
    const CElementAxeTCD& element = *result.Elements()[level];
    const std::optional<AxisPlace> place = definition.FindElement(element);
    if (!place) continue;
    const CElementAxeTCD& shown = *place->element;
    const bool is_page = place->axis == AxisRole::kPages;
    const bool filters_value = is_page || element.bGetValeurEtat(nullptr);
    // A page with no chosen value, or a filtering element with no state in the definition, gets no
    // record, so Descend uses that level's total.
    if (filters_value && !(is_page ? shown.bGetValeurEtat(nullptr) : shown.bAEtat())) continue;
    records_.push_back({.level = level,
                        .place = *place,
                        .filters_value = filters_value,
                        .has_collapsed = !filters_value && shown.bAEtat(),
                        .has_marks = !is_page && shown.bAMarques()});
  }
}

void CParcoursArbreTCD::Walk(const Visit& visit) {
  if (!result_.bArbreVide()) Descend(result_.Tree().Root(), 0, 0, visit);
}

bool CParcoursArbreTCD::bCheminsDistinctsSur(AxisRole axis) const {
  return std::ranges::all_of(records_, [axis](const Record& record) {
    return record.filters_value || (record.place.axis == axis && !record.has_collapsed);
  });
}

bool CParcoursArbreTCD::Descend(int32_t target, int level, size_t next_record, const Visit& visit) {
  const ResultTree& tree = result_.Tree();
  if (level == tree.Depth()) return VisitCombination(target, visit);

  const ResultTree::Node& node = tree.NodeAt(target);
  // Records are in level order, so looking at the next one is enough to know whether this level
  // has any.
  if (next_record == records_.size() || records_[next_record].level != level) {
    return Descend(node.total, level + 1, next_record, visit);
  }
  const Record& record = records_[next_record];
  const CElementAxeTCD& element = *record.place.element;
  const bool has_choice = record.filters_value && element.bGetValeurEtat(nullptr);
  for (const ResultTree::Entry& child : node.children) {
    if (has_choice && !element.bEstValeur(&child.key)) continue;
    path_.Borrow(level, &child.key);
    if (!Descend(child.target, level + 1, next_record + 1, visit)) return false;
  }
  return true;
}

bool CParcoursArbreTCD::VisitCombination(int32_t cell, const Visit& visit) const {
  const std::vector<int> hidden = HiddenLevels();
  if (hidden.empty()) return !IsShown(path_) || visit(path_, result_.Tree().CellAt(cell));
  // Every recorded level is hidden, so no key is left for a subtotal line to stand on.
  if (hidden.size() == records_.size()) return true;

  CTupleValeursTCD collapsed(path_.size());
  for (const Record& record : records_) collapsed.Borrow(record.level, path_[record.level]);
  for (const int level : hidden) collapsed.Borrow(level, nullptr);
  const auto subtotal = result_.Tree().pclValeursCellule(collapsed);
  return !subtotal || !IsShown(collapsed) || visit(collapsed, *subtotal);
}

std::vector<int> CParcoursArbreTCD::HiddenLevels() const {
  std::vector<int> hidden;
  for (const Record& source : records_) {
    if (!source.has_collapsed || !source.place.element->bEstReduit(path_, result_.Elements())) continue;
    for (const Record& record : records_) {
      // The collapsed element hides its own level too: of indexes 0, 1 and 2 on an axis,
      // collapsing 1 hides 1 and 2 and leaves the subtotal of 0.
      const bool is_below = record.place.axis == source.place.axis && record.place.index >= source.place.index;
      // A level must be listed once, since VisitCombination compares the size of this list with
      // the number of records.
      if (is_below && !record.filters_value && std::ranges::count(hidden, record.level) == 0) {
        hidden.push_back(record.level);
      }
    }
  }
  return hidden;
}

bool CParcoursArbreTCD::IsShown(const CTupleValeursTCD& path) const {
  return std::ranges::none_of(records_, [&](const Record& record) {
    return record.has_marks && record.place.element->bEstMarque(path, result_.Elements());
  });
}

}  // namespace kz
