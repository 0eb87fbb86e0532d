#pragma once

#include "scheduling/factories/agenda_factory.h"

namespace kz {

// The factory of the planning and timeline controls.
class CFabriquePlanning : public SchedulerFactory, public IFabriqueRessources {
 public:
  Ref<IModeleAgenda> pclNouveauModele() override;

  Ref<CFabriqueModeleBase> piFabriqueModeles() override { return this; }
  Ref<IValeurObjetVM> pclCreePlanningRessourcesVM(IContexteProprieteVM* vm, IPlanningRessources** resources,
                                                  CXError* error) override;
  Ref<IPlanningRessources> pclNouveauPlanningRessources() override;
  Ref<IRessource> pclNouvelleRessource() override;
};

// The factory that makes the items of a model, which may be null.
Ref<CFabriqueModeleBase> pclFabriquePour(IModeleAgenda* model);

}  // namespace kz
