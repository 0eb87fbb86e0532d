/*
 * Makes the items and models that the agenda family of controls works with. An item for the VM is
 * created through its registered type by CreeObjetVMParType, which also fills the caller's item
 * pointer, while a native item comes straight from the static pclNouveau of its class.
 * SchedulerFactory leaves the model to its subclasses, and CFabriqueAgenda makes a plain
 * CModeleAgenda.
 */
#include "scheduling/factories/agenda_factory.h"

#include "scheduling/agenda/agenda_model.h"
#include "scheduling/items/item.h"
#include "scheduling/recurrence/repetition.h"

namespace kz {

Ref<IValeurObjetVM> SchedulerFactory::pclCreeRendezVousVM(IContexteProprieteVM* vm, IElementPlanifie** item,
                                                          CXError* error) {
  return CreeObjetVMParType(registration::kRendezVous, vm, item, error);
}

Ref<IElementPlanifie> SchedulerFactory::pclNouveauRendezVous() { return CRendezVous::pclNouveau(); }

Ref<IRepetition> SchedulerFactory::pclNouvelleRepetition() { return CRepetition::pclNouveau(); }

Ref<IValeurObjetVM> SchedulerFactory::pclCreeEvenementTimelineVM(IContexteProprieteVM* vm, IElementPlanifie** item,
                                                                 CXError* error) {
  return CreeObjetVMParType(registration::kEvenementTimeline, vm, item, error);
}

Ref<IElementPlanifie> SchedulerFactory::pclNouvelEvenementTimeline() { return CEvenementTimeline::pclNouveau(); }

Ref<IValeurObjetVM> SchedulerFactory::pclCreeTacheGanttVM(IContexteProprieteVM* vm, IElementPlanifie** item,
                                                          CXError* error) {
  return CreeObjetVMParType(registration::kTacheGantt, vm, item, error);
}

// The other factories override this same operation, so the caller gets the right model through the
// IModeleAgenda interface.
Ref<IModeleAgenda> CFabriqueAgenda::pclNouveauModele() { return MakeRef<CModeleAgenda>(); }

}  // namespace kz
