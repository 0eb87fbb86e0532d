/*
 * Makes the Gantt model; all else is inherited from CFabriquePlanning.
 */
#include "scheduling/factories/gantt_factory.h"

#include "scheduling/gantt/gantt_model.h"

namespace kz {

Ref<IModeleAgenda> CFabriqueGantt::pclNouveauModele() { return MakeRef<CModeleGantt>(); }

}  // namespace kz
