/*
 * Keeps the elements of an axis in a list that callers edit by index or by date order, and saves
 * and reloads it as bytes. The elements of a dimension are appended one per level, and only once
 * its description has been analysed, so a failure leaves the axis as it was. FillMissingDates
 * works on a path laid out like such a list, and derives longer periods from shorter ones.
 */
#include "pivot/definition/axis.h"

#include <algorithm>
#include <array>

#include "foundation/archive/binary_buffer.h"

namespace kz {
namespace {

// From the longest period down. What is no date part comes last.
ptrdiff_t RankOf(DatePart part) {
  using enum DatePart;
  constexpr std::array kParts{kYear, kSemester, kQuarter, kMonth, kHalfMonth, kWeek, kDay};
  // kYear ranks 0 and kDay 6; a part that is not in the table gets 7.
  return std::ranges::find(kParts, part) - kParts.begin();
}

// The user's periods have no rank: their place in the dimension tells how long they are.
bool GoesBefore(const CElementAxeTCD& element, const CElementAxeTCD& other) {
  // One user period is enough for both to be compared by level. A higher level index is a longer
  // period, so level 2 goes before level 0.
  if (element.nGetPartieDate() == DatePart::kProcedure || other.nGetPartieDate() == DatePart::kProcedure) {
    return element.LevelIndex() > other.LevelIndex();
  }
  return RankOf(element.nGetPartieDate()) < RankOf(other.nGetPartieDate());
}

}  // namespace

Ref<IElementAxeTCD> CAxeTCD::piGetElement(int index) const {
  return index >= 0 && index < nGetNbElements() ? elements_[index] : nullptr;
}

bool CAxeTCD::bAjouteDimension(IContexteNXDB* database, TextView description, CXError* error) {
  const auto dimension = MakeRef<CDimensionTCD>();
  if (!dimension->bAnalyseDescription(description, database, error)) return false;
  for (int level = 0; level < dimension->nGetNbNiveaux(); ++level) {
    elements_.push_back(MakeRef<CElementAxeTCD>(dimension.get(), level));
  }
  return true;
}

void CAxeTCD::SupprimeElement(int index) {
  if (index >= 0 && index < nGetNbElements()) elements_.erase(elements_.begin() + index);
}

void CAxeTCD::InsereElementApres(IElementAxeTCD& element, int index) {
  // The index is capped before 1 is added, so the largest int cannot overflow; -1 inserts at the
  // front.
  InsereElement(element, std::min(index, nGetNbElements()) + 1);
}

void CAxeTCD::InsereElement(IElementAxeTCD& element, int index) {
  elements_.emplace(elements_.begin() + std::clamp(index, 0, nGetNbElements()), element.pclGetElement());
}

void CAxeTCD::InsereElementTrie(IElementAxeTCD& element) {
  int index = 0;
  for (; index < nGetNbElements(); ++index) {
    // A date part already met is not added twice. The list should be in order already, since the
    // walk stops at the first element that the new one precedes: a month put into (year, day)
    // stops at the day and lands at index 1.
    if (elements_[index]->nGetPartieDate() == element.nGetPartieDate()) return;
    if (GoesBefore(*element.pclGetElement(), *elements_[index])) break;
  }
  InsereElement(element, index);
}

void CAxeTCD::Sauve(CXTamponOctets& image) const {
  CXBufferBinaire buffer;
  WriteElementList(buffer, elements_);
  buffer.CopyTo(image);
}

bool CAxeTCD::bCharge(const CXTamponOctets& image) {
  // The old elements are gone even when the reading fails.
  Vide();
  CXBufferBinaire buffer(image.Bytes());
  return ReadElementList(buffer, elements_, WeekUpgrade::kOn);
}

void FillMissingDates(ElementSpan axis, CTupleValeursTCD& path) {
  if (path.size() != std::ssize(axis)) return;
  for (int missing = 0; missing < path.size(); ++missing) {
    CElementAxeTCD& target = *axis[missing];
    // The search ends as soon as the position is filled. A key filled in earlier can itself serve
    // as the source for a later position.
    for (int given = 0; given < path.size() && !path[missing] && target.bEstDate(); ++given) {
      const CElementAxeTCD& finer = *axis[given];
      // The source must share the item level and have a lower level index: a day at level 0 can
      // give a month at level 1, not the reverse.
      if (!path[given] || finer.ItemLevel() != target.ItemLevel() || finer.LevelIndex() >= target.LevelIndex())
        continue;
      CXValeur key;
      finer.CleDeValeur(target, TextOf(*path[given]), key);
      // The key is local, so the path has to own it and not borrow it.
      path.FixeValeur(missing, std::move(key));
    }
  }
}

}  // namespace kz
