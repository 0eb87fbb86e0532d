/*
 * Adds the planning model, its resources and its list of rows to what SchedulerFactory makes, and
 * picks the factory that suits a given model.
 */
#include "scheduling/factories/planning_factory.h"

#include "component/object/type_registry.h"
#include "scheduling/planning/planning_model.h"
#include "scheduling/planning/resource.h"
#include "scheduling/planning/resource_list.h"

namespace kz {

Ref<IModeleAgenda> CFabriquePlanning::pclNouveauModele() { return MakeRef<CModelePlanning>(); }

Ref<IValeurObjetVM> CFabriquePlanning::pclCreePlanningRessourcesVM(IContexteProprieteVM* vm,
                                                                   IPlanningRessources** resources, CXError* error) {
  const TypeHandle type = FindType(registration::kPlanningRessources, error);
  // Without a type or a VM the value is null, and *resources is then left as it was.
  Ref<IValeurObjetVM> value = type && vm ? vm->CreateObject(type, error) : nullptr;
  // The pointer is lent by the value that is returned.
  if (value && resources) *resources = value->piObjet()->piPlanningRessources();
  return value;
}

Ref<IPlanningRessources> CFabriquePlanning::pclNouveauPlanningRessources() { return CPlanningRessources::pclNouveau(); }

Ref<IRessource> CFabriquePlanning::pclNouvelleRessource() { return CRessource::pclNouveau(); }

// A null model gets the agenda factory.
Ref<CFabriqueModeleBase> pclFabriquePour(IModeleAgenda* model) {
  if (model && model->vpiPlanning()) return MakeRef<CFabriquePlanning>();
  return MakeRef<CFabriqueAgenda>();
}

}  // namespace kz
