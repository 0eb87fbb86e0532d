#include "pivot/engine/engine.h"

namespace kz {

void CMoteurTCD::Sauve(CXTamponOctets&, uint32_t, IDefinitionTCD&) const {}

bool CMoteurTCD::bCharge(const CXTamponOctets&, IContexteNXDB*, IDefinitionTCD&, Ref<IDefinitionTCD>&, uint32_t&,
                         CXError*) {
  return false;
}

bool CMoteurTCD::bLitFiltreElements(const CXTamponOctets&, CXTamponOctets&) const { return false; }

}  // namespace kz
