/*
 * Finds, saves, loads and orders the elements of an axis list. Saving puts a dimension just before
 * the first element of its run, and loading builds one new dimension for each run, so elements
 * must stand next to each other to share a dimension again after a load. Both ordering classes
 * compare either through the host, by way of the element's dimension and level, or in the module.
 */
#include "pivot/dimensions/element_list.h"

#include <algorithm>

#include "pivot/containers/object_block.h"

namespace kz {
namespace {

constexpr uint32_t kVersion = 1;
constexpr size_t kLeastElementSize = 9;

}  // namespace

int IndexOfElement(ElementSpan list, const CElementAxeTCD& element, ElementMatch match) {
  const auto found = std::ranges::find_if(list, [&](const auto& held) { return held->bEgalElements(element, match); });
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

int DateGroupEnd(ElementSpan list) {
  if (list.empty() || !list[0]->bEstNiveauPartieDate()) return 0;
  // With two date parts of one dimension followed by an element of another, the search stops at
  // index 2 and the answer is 1.
  const auto end =
      std::ranges::find_if(list, [&](const auto& one) { return one->Dimension() != list[0]->Dimension(); });
  return static_cast<int>(end - list.begin()) - 1;
}

// A dimension is written once for each run of its elements.
void WriteElementList(CXBufferBinaire& buffer, ElementSpan list) {
  // The reader loops exactly this many times, so the count must leave out the same elements as the
  // loop below.
  const auto count = std::ranges::count_if(list, [](const auto& element) { return element->Dimension() != nullptr; });
  buffer.EcritU32(kVersion).EcritU32(static_cast<uint32_t>(count));
  const CDimensionTCD* previous = nullptr;
  for (const auto& element : list) {
    const CDimensionTCD* dimension = element->Dimension();
    // `previous` is left alone here, so a detached element does not split a run in two.
    if (!dimension) continue;
    buffer.EcritU32(dimension != previous);
    if (dimension != previous) dimension->Ecrit(buffer);
    element->EcritTexte(buffer.EcritU32(element->LevelIndex()));
    previous = dimension;
  }
}

bool ReadElementList(CXBufferBinaire& buffer, ElementList& list, WeekUpgrade upgrade) {
  Ref<CDimensionTCD> dimension;
  // Only once its elements are read, since their indexes are those of the saved levels.
  const auto finish_dimension = [&] {
    if (dimension && upgrade == WeekUpgrade::kOn) dimension->AjouteSemaineVersion1();
  };

  buffer.LitU32();  // Every version is read alike.
  for (uint32_t left = ReadCount(buffer, kLeastElementSize); left > 0; --left) {
    if (const bool new_dimension = buffer.LitU32(); new_dimension) {
      // Completes the run that ends here, before its dimension is replaced; the last run is
      // completed after the loop.
      finish_dimension();
      dimension = MakeRef<CDimensionTCD>();
      if (!dimension->bLit(buffer)) return false;
    }
    const auto element = MakeRef<CElementAxeTCD>(dimension.get(), ReadInt32(buffer));
    if (!element->Dimension() || !element->bLitTexte(buffer) || buffer.ReadFailed()) return false;
    list.push_back(element);
  }
  finish_dimension();
  return !buffer.ReadFailed();
}

int CContexteTriTuples::nCompare(int position, const CXValeur& left, const CXValeur& right) const {
  // Positions past the end of the list are compared plainly.
  if (position < std::ssize(list_) && list_[position]->bComparaisonHote()) {
    // Always ascending, so that a set stays sorted when the level's direction changes.
    const CElementAxeTCD& element = *list_[position];
    return element.Dimension()->nCompareValeursNiveau(element.LevelIndex(), left, right, true);
  }
  return nCompareValeursTuple(left, right);
}

KeyOrder::KeyOrder(CElementAxeTCD& element, SortMode mode)
    : through_host_(element.bComparaisonHote() ? &element : nullptr), sign_(element.IsAscending(mode) ? 1 : -1) {}

// Asks for the ascending order, since the caller applies `sign_`. An element detached in the
// meantime has no dimension, and its values are then compared by the module.
int KeyOrder::CompareThroughHost(const CXValeur& left, const CXValeur& right) const {
  const CDimensionTCD* dimension = through_host_->Dimension();
  return dimension ? dimension->nCompareValeursNiveau(through_host_->LevelIndex(), left, right, true)
                   : CompareKeys(left, right);
}

std::vector<KeyOrder> KeyOrdersOf(ElementSpan list, SortMode mode) {
  std::vector<KeyOrder> orders;
  for (const auto& element : list) orders.emplace_back(*element, mode);
  return orders;
}

}  // namespace kz
