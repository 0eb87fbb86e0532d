/*
 * Answers a planning model's questions from the plain fields of a view, and ties the model to that
 * view and a log. The constructor registers both with the model and the destructor withdraws them,
 * so the model calls them only between the two.
 */
#include "host/controls/planning_control.h"

#include <algorithm>
#include <new>

#include "scheduling/api/model_factory.h"

namespace kz::host {

int PlanningView::vnDateSelectionnee(CXHorodatage& date) {
  if (!selected_date) return kNothing;
  date = *selected_date;
  return kProvided;
}

bool PlanningView::vbJourNonOuvre(const CXHorodatage& day) {
  return std::ranges::any_of(holidays, [&day](const CXDateHeure& holiday) { return day.bMemeJour(holiday); });
}

bool PlanningView::vbZoom(ZoomReport& report) {
  // Without a zoom the caller's report is left untouched.
  if (zoom) report = *zoom;
  return zoom.has_value();
}

PlanningControl::PlanningControl(Library& library, TextView name)
    : PlanningControl(NewModel(library.RootProxy()->pclFabriquePlanning()), name) {}

PlanningControl::PlanningControl(const Ref<IModeleAgenda>& model, TextView name)
    : AgendaControl(model, name), planning_(model->vpiPlanning()) {
  // Both objects come from member initializers, so they exist before the model learns of them.
  planning_->vAjouteEcouteur(*log_);
  planning_->vDefinitFournisseur(view_.get());
}

PlanningControl::~PlanningControl() {
  planning_->vDefinitFournisseur(nullptr);
  planning_->vSupprimeEcouteur(*log_);
}

Ref<IModeleAgenda> PlanningControl::NewModel(const Ref<Counted>& factory) {
  const auto resources = RefCast<IFabriqueRessources>(factory);
  if (!resources) throw std::bad_alloc();
  return resources->piFabriqueModeles()->pclNouveauModele();
}

}  // namespace kz::host
