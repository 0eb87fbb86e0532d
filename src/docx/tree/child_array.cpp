#include "docx/tree/child_array.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "docx/tree/element.h"

namespace kz {

CTableauEnfantsDocx::CTableauEnfantsDocx(CNoeudDocx& owner) : owner_(owner) {}

CTableauEnfantsDocx::~CTableauEnfantsDocx() = default;

CElementDocx* CTableauEnfantsDocx::pclElement(int index) const {
  return index >= 0 && index < Count() ? elements_[index].get() : nullptr;
}

int CTableauEnfantsDocx::nIndiceDe(const CElementDocx* element) const {
  // Outwards from the last one found: edits mostly follow one another through a document, in either direction.
  const int count = Count();
  for (int after = std::min(last_found_, count), before = after - 1; after < count || before >= 0; ++after, --before) {
    if (after < count && elements_[after].get() == element) return last_found_ = after;
    if (before >= 0 && elements_[before].get() == element) return last_found_ = before;
  }
  return kNoIndex;
}

CElementDocx* CTableauEnfantsDocx::pclChercheType(ETypeNoeudDocx type) const {
  for (const OwnedElement& element : elements_) {
    if (element->vnGetType() == type) return element.get();
  }
  return nullptr;
}

int CTableauEnfantsDocx::nAjoute(OwnedElement element) {
  // Appending is how a reader or a copy fills an array: enough for most runs and their properties, which would
  // otherwise grow three times. An edit inserts one child at a time, and its arrays grow by what they hold.
  constexpr size_t kUsualCount = 5;
  if (elements_.capacity() == 0) elements_.reserve(kUsualCount);
  Insere(std::move(element), kNoIndex);
  return Count() - 1;
}

CElementDocx& CTableauEnfantsDocx::Insere(OwnedElement element, int index) {
  element->parent_ = &owner_;
  element->held_by_parent_ = true;
  ++revision_;
  const auto place = pclElement(index) ? elements_.begin() + index : elements_.end();
  return **elements_.insert(place, std::move(element));
}

OwnedElement CTableauEnfantsDocx::Detache(int index) {
  if (!pclElement(index)) return nullptr;
  OwnedElement element = std::move(elements_[index]);
  elements_.erase(elements_.begin() + index);
  ++revision_;
  element->parent_ = nullptr;
  element->held_by_parent_ = false;
  return element;
}

void CTableauEnfantsDocx::MoveTail(int first, CTableauEnfantsDocx& target) {
  if (!pclElement(first) || &target == this) return;
  // An array that the move fills holds only what it takes; one that grows by repeated moves grows geometrically.
  if (target.elements_.capacity() == 0) target.elements_.reserve(elements_.size() - first);
  for (int index = first; index < Count(); ++index) target.nAjoute(std::move(elements_[index]));
  elements_.resize(first);
  ++revision_;
}

void CTableauEnfantsDocx::Supprime(int index) { Detache(index); }

void CTableauEnfantsDocx::SupprimeTout() {
  elements_ = ElementVector();
  ++revision_;
}

void CTableauEnfantsDocx::SupprimeInconnus() {
  std::erase_if(elements_, [](const auto& element) { return element->vnGetType() == ETypeNoeudDocx::kUnknown; });
  ++revision_;
}

void CTableauEnfantsDocx::SortByRank(std::span<const int> ranks) {
  std::vector<int> order(elements_.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [ranks](int index) { return ranks[index]; });

  ElementVector sorted;
  sorted.reserve(order.size());
  for (const int index : order) sorted.push_back(std::move(elements_[index]));
  elements_ = std::move(sorted);
  ++revision_;
}

}  // namespace kz
