/*
 * Maps each measure of a result to its run of slots in a cell, and applies the measures'
 * operations over whole cells. The constructor fixes codes and slot offsets; reading and saving
 * use those fixed codes, while Reinitialise and bCumule go through the measures and their present
 * codes. The latter two therefore need IsCurrent to hold, or the slots would not line up.
 */
#include "pivot/measures/measure_layout.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "foundation/archive/binary_buffer.h"

namespace kz {
namespace {

// What tells apart two measures of one name and code, such as two computed ones.
bool HaveSameProcedures(CMesureTCD& left, CMesureTCD& right) {
  const auto names = [](CMesureTCD& measure) {
    return std::array<std::u16string_view, 2>{
        measure.pclBlocSource()->pszGetNom(),
        measure.Code() == Aggregation::kProcedure ? measure.pclAgregation()->pclProcedure()->pszGetNom() : u""};
  };
  return names(left) == names(right);
}

}  // namespace

MeasureLayout::MeasureLayout(MeasureList measures) : measures_(std::move(measures)) {
  for (const auto& measure : measures_) {
    // Slots are packed in measure order: a sum, an average and a count start at 0, 1 and 3, and
    // the cell takes 4.
    places_.push_back({measure->Code(), slot_count_});
    slot_count_ += SlotCountOf(measure->Code());
  }
}

bool MeasureLayout::IsCurrent() const {
  return std::ranges::equal(measures_, places_, {}, &CMesureTCD::Code, &Place::code);
}

bool MeasureLayout::UsesProcedure() const {
  return std::ranges::find(places_, Aggregation::kProcedure, &Place::code) != places_.end();
}

bool MeasureLayout::Matches(int index, const CMesureTCD& measure) const {
  // The fixed code is compared with the measure's present one, so a measure whose code has changed
  // is not found, even as the same object.
  return places_[index].code == measure.Code() && measures_[index]->bMemeNom(measure);
}

int MeasureLayout::IndexOf(const CMesureTCD& measure) const {
  int namesake = -1;
  for (int index = 0; index < size(); ++index) {
    if (!Matches(index, measure)) continue;
    if (measures_[index] == &measure) return index;
    if (namesake < 0) namesake = index;
  }
  return namesake;
}

const CMesureTCD* MeasureLayout::Adopt(MeasureSpan own_measures) {
  std::vector<bool> taken(size());
  MeasureList waiting(own_measures.begin(), own_measures.end());
  // The strict pass comes first so that namesakes with different procedures do not take each
  // other's place; the second settles for name and code. A place is given once, and a measure
  // leaves the waiting list when it gets one.
  for (const bool by_procedure : {true, false}) {
    std::erase_if(waiting, [&](const Ref<CMesureTCD>& own) {
      for (int index = 0; index < size(); ++index) {
        if (taken[index] || !Matches(index, *own)) continue;
        if (by_procedure && !HaveSameProcedures(*measures_[index], *own)) continue;
        measures_[index] = own;
        taken[index] = true;
        return true;
      }
      return false;
    });
  }
  // A measure still waiting is accepted if IndexOf finds a namesake whose figures it can share.
  const auto unmatched = std::ranges::find_if(waiting, [&](const auto& own) { return IndexOf(*own) < 0; });
  return unmatched == waiting.end() ? nullptr : unmatched->get();
}

CXValeur MeasureLayout::FinalValue(int index, std::span<const CXValeur> cell) const {
  return FinalValueOf(places_[index].code, cell.subspan(places_[index].first_slot));
}

CXValeur MeasureLayout::ValueOfNoRows(int index) const {
  return FinalValueOf(places_[index].code, std::array{CXValeur(0), CXValeur(0)});
}

void MeasureLayout::Reinitialise(std::span<CXValeur> cell) const {
  for (int index = 0; index < size(); ++index) {
    measures_[index]->pclAgregation()->Reinitialise(cell.subspan(places_[index].first_slot));
  }
}

bool MeasureLayout::bCumule(std::span<CXValeur> cell, std::span<const CXValeur> values, CXError* error) const {
  for (int index = 0; index < size(); ++index) {
    const int first = places_[index].first_slot;
    // On failure, the measures before this one have already been added to the cell.
    if (!measures_[index]->pclAgregation()->bCumule(cell.subspan(first), values.subspan(first), error)) return false;
  }
  return true;
}

void MeasureLayout::Ecrit(CXBufferBinaire& buffer) const {
  buffer.EcritU32(size());
  // Saving the fixed code lets a layout built from the reloaded measures give the cells the same
  // slots.
  for (int index = 0; index < size(); ++index) measures_[index]->Sauve(buffer, places_[index].code);
}

}  // namespace kz
