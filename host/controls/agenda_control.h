#pragma once

#include "host/controls/agenda_log.h"
#include "host/vm/loader/library.h"
#include "scheduling/api/scheduler_control.h"

namespace kz::host {

// An agenda control without a window, and the base of the other scheduler controls. It logs what its model tells it,
// and holds the selection that a user would make.
class AgendaControl : public ISchedulerControl {
 public:
  // With a new agenda model of the library.
  explicit AgendaControl(Library& library, TextView name = u"Agenda");
  AgendaControl(Ref<IModeleAgenda> model, TextView name);
  ~AgendaControl() override;

  CXChaine Name() const override { return name_; }
  Ref<IModeleAgenda> Model() override { return model_; }

  // Null chooses nothing. An occurrence or a piece stands for its stored entry, which stays chosen until it is removed.
  void Select(IDonneesRendezVous* entry);
  void SetCurrent(IDonneesRendezVous* entry);

  // The notifications of the agenda model since the last call.
  NotificationLog::Names TakeNotifications() { return log_->Take(); }

 private:
  class Selection;

  CXChaine name_;
  Ref<IModeleAgenda> model_;
  Ref<AgendaLog> log_;
  Ref<Selection> selection_;
};

}  // namespace kz::host
