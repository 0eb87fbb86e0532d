#include "bindings/exports/root_proxy.h"

#include <new>

#include "component/module/host_components.h"
#include "foundation/errors/module_descriptor.h"
#include "pivot/engine/factory.h"
#include "scheduling/factories/agenda_factory.h"
#include "scheduling/factories/gantt_factory.h"
#include "scheduling/factories/planning_factory.h"
#include "wordproc/factory/document_factory.h"

namespace kz {
namespace {

// Null when memory is short.
template <class Factory>
Ref<Counted> NewFactory() try {
  return MakeRef<Factory>();
} catch (const std::bad_alloc&) {
  return nullptr;
}

}  // namespace

int CProxyModeles::nNumeroComposante() const { return kComponentNumber; }

Ref<Counted> CProxyModeles::pclFabriqueAgenda() { return NewFactory<CFabriqueAgenda>(); }

Ref<Counted> CProxyModeles::pclFabriquePlanning() { return NewFactory<CFabriquePlanning>(); }

Ref<Counted> CProxyModeles::pclFabriqueTCD() { return NewFactory<CFabriqueTCD>(); }

Ref<Counted> CProxyModeles::pclFabriqueGantt() { return NewFactory<CFabriqueGantt>(); }

Ref<Counted> CProxyModeles::pPeintre() { return pPeintreServiceEtendu(); }

Ref<Counted> CProxyModeles::pclFabriqueDocument() { return NewFactory<CFabriqueDocument>(); }

}  // namespace kz
