#pragma once

#include "scheduling/api/model_factory.h"

namespace kz {

// What the scheduler factories have in common: everything but the kind of model that they make.
class SchedulerFactory : public CFabriqueModeleBase {
 public:
  int nVersion() const override { return 3; }
  Ref<IValeurObjetVM> pclCreeRendezVousVM(IContexteProprieteVM* vm, IElementPlanifie** item, CXError* error) override;
  Ref<IElementPlanifie> pclNouveauRendezVous() override;
  Ref<IRepetition> pclNouvelleRepetition() override;
  Ref<IValeurObjetVM> pclCreeEvenementTimelineVM(IContexteProprieteVM* vm, IElementPlanifie** item,
                                                 CXError* error) override;
  Ref<IElementPlanifie> pclNouvelEvenementTimeline() override;
  Ref<IValeurObjetVM> pclCreeTacheGanttVM(IContexteProprieteVM* vm, IElementPlanifie** item, CXError* error) override;
};

class CFabriqueAgenda final : public SchedulerFactory {
 public:
  Ref<IModeleAgenda> pclNouveauModele() override;
};

}  // namespace kz
