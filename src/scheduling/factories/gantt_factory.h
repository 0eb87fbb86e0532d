#pragma once

#include "scheduling/factories/planning_factory.h"

namespace kz {

// The factory of the Gantt control. Its items and rows are those of a planning.
class CFabriqueGantt final : public CFabriquePlanning {
 public:
  Ref<IModeleAgenda> pclNouveauModele() override;
};

}  // namespace kz
