#include "pivot/engine/engine.h"

namespace kz {

Ref<IGrilleTCD> CMoteurTCD::piConstruitGrille(IDefinitionTCD&, IChercheurProcedures*, int, int, uint32_t, CXError*) {
  return nullptr;
}

}  // namespace kz
