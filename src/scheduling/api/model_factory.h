#pragma once

#include "component/object/vm_context.h"
#include "scheduling/api/agenda_model.h"
#include "scheduling/api/item.h"
#include "scheduling/api/resource.h"

namespace kz {

// What the root proxy gives a scheduler control. All that a factory makes outlives it.
//
// The operations that take a VM have it create the value; `item`, when given, is lent the value's item. They answer
// null when there is no VM or it does not know the type.
class CFabriqueModeleBase : public virtual Counted {
 public:
  virtual int nVersion() const = 0;
  virtual Ref<IModeleAgenda> pclNouveauModele() = 0;
  virtual Ref<IValeurObjetVM> pclCreeRendezVousVM(IContexteProprieteVM* vm, IElementPlanifie** item,
                                                  CXError* error) = 0;
  virtual Ref<IElementPlanifie> pclNouveauRendezVous() = 0;
  virtual Ref<IRepetition> pclNouvelleRepetition() = 0;
  virtual Ref<IValeurObjetVM> pclCreeEvenementTimelineVM(IContexteProprieteVM* vm, IElementPlanifie** item,
                                                         CXError* error) = 0;
  virtual Ref<IElementPlanifie> pclNouvelEvenementTimeline() = 0;
  virtual Ref<IValeurObjetVM> pclCreeTacheGanttVM(IContexteProprieteVM* vm, IElementPlanifie** item,
                                                  CXError* error) = 0;
};

// What the root proxy gives a planning, timeline or Gantt control.
class IFabriqueRessources : public virtual Counted {
 public:
  virtual int nOperation3() const { return 1; }
  virtual Ref<CFabriqueModeleBase> piFabriqueModeles() = 0;
  // Has the VM create the value, as the model factory does.
  virtual Ref<IValeurObjetVM> pclCreePlanningRessourcesVM(IContexteProprieteVM* vm, IPlanningRessources** resources,
                                                          CXError* error) = 0;
  virtual Ref<IPlanningRessources> pclNouveauPlanningRessources() = 0;
  virtual Ref<IRessource> pclNouvelleRessource() = 0;
};

}  // namespace kz
