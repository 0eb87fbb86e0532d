/*
 * Holds an ordered list of shared measures that the host edits by index, and reads such a list
 * back from a buffer.
 */
#include "pivot/measures/measure_list.h"

#include <algorithm>

#include "pivot/containers/object_block.h"

namespace kz {

Ref<IMesureTCD> CListeMesuresTCD::piGetMesure(int index) const {
  return index >= 0 && index < nGetNbMesures() ? measures_[index] : nullptr;
}

Ref<IMesureTCD> CListeMesuresTCD::piNouvelleMesure() { return measures_.emplace_back(MakeRef<CMesureTCD>()); }

void CListeMesuresTCD::SupprimeMesure(int index) {
  if (index >= 0 && index < nGetNbMesures()) measures_.erase(measures_.begin() + index);
}

void CListeMesuresTCD::InsereMesure(int index, IMesureTCD& measure) {
  // An index out of range is clamped rather than ignored: with 3 measures, -1 inserts at the front
  // and 9 at the end.
  measures_.emplace(measures_.begin() + std::clamp(index, 0, nGetNbMesures()), measure.pclObjet());
}

MeasureList CListeMesuresTCD::ShownMeasures() const {
  // The filter works on a copy of the list, but the measures themselves are shared with it.
  MeasureList shown = measures_;
  std::erase_if(shown, [](const auto& measure) { return !measure->bGetAffichee(); });
  return shown;
}

bool ReadMeasureList(CXBufferBinaire& buffer, MeasureList& measures) {
  constexpr size_t kLeastMeasureSize = 2;
  for (uint32_t left = ReadCount(buffer, kLeastMeasureSize); left > 0; --left) {
    const auto measure = MakeRef<CMesureTCD>();
    if (!measure->bCharge(buffer)) return false;
    measures.push_back(measure);
  }
  // With a count of 0 no measure is read, so this is the only check.
  return !buffer.ReadFailed();
}

}  // namespace kz
