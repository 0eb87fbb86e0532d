#include "foundation/text/text_record.h"

namespace kz {

void CXFicheTextes::FixeInterface1(Ref<Counted> object) {
  SetFlag(kHasInterface1, object != nullptr);
  interface1_ = std::move(object);
}

void CXFicheTextes::FixeInterface2(Ref<Counted> object) {
  SetFlag(kHasInterface2, object != nullptr);
  interface2_ = std::move(object);
}

void CXFicheTextes::Copie(const CXFicheTextes& other) {
  // Through a copy, since releasing one of this record's interfaces may destroy the other record.
  *this = CXFicheTextes(other);
}

}  // namespace kz
