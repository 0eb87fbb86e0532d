#pragma once

#include "component/object/control.h"
#include "scheduling/api/agenda_model.h"
#include "scheduling/api/gantt_model.h"

namespace kz {

// An agenda, planning, timeline or Gantt control of the host, as a function receives it.
class ISchedulerControl : public IControleHote {
 public:
  virtual Ref<IModeleAgenda> Model() = 0;
  // Null unless the control is of that kind. The timeline interface only serves to tell so.
  virtual Ref<Counted> Timeline() { return nullptr; }
  virtual Ref<IModeleGantt> Gantt() { return nullptr; }
};

}  // namespace kz
