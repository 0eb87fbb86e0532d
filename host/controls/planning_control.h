#pragma once

#include <optional>
#include <vector>

#include "host/controls/agenda_control.h"
#include "host/controls/planning_log.h"
#include "scheduling/api/planning_model.h"

namespace kz::host {

// What a user and a window would give a planning control.
class PlanningView final : public IFournisseurSelectionPlanning {
 public:
  int vnDateSelectionnee(CXHorodatage& date) override;
  bool vbJourNonOuvre(const CXHorodatage& day) override;
  bool vbZoom(ZoomReport& report) override;

  std::optional<CXHorodatage> selected_date;
  std::vector<CXDateHeure> holidays;
  std::optional<ZoomReport> zoom;
};

// A planning control without a window.
class PlanningControl : public AgendaControl {
 public:
  // With a new planning model of the library.
  explicit PlanningControl(Library& library, TextView name = u"Planning");
  PlanningControl(const Ref<IModeleAgenda>& model, TextView name);
  ~PlanningControl() override;

  IModelePlanning& Planning() const { return *planning_; }
  PlanningView& View() const { return *view_; }
  // The notifications of the planning model since the last call.
  NotificationLog::Names TakePlanningNotifications() { return log_->Take(); }

 protected:
  // A new model, from a factory that the root proxy gave.
  static Ref<IModeleAgenda> NewModel(const Ref<Counted>& factory);

 private:
  Ref<IModelePlanning> planning_;
  Ref<PlanningLog> log_ = MakeRef<PlanningLog>();
  Ref<PlanningView> view_ = MakeRef<PlanningView>();
};

// A timeline is a planning that also takes the timeline functions.
class TimelineControl final : public PlanningControl {
 public:
  explicit TimelineControl(Library& library, TextView name = u"Timeline") : PlanningControl(library, name) {}

  Ref<Counted> Timeline() override { return this; }
};

}  // namespace kz::host
