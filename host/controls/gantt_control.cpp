/*
 * Builds the rows of a Gantt model on top of the planning control, and saves or loads its settings
 * through three faces of one model: agenda, planning and Gantt.
 */
#include "host/controls/gantt_control.h"

#include <string>

#include "foundation/text/string.h"

namespace kz::host {

GanttControl::GanttControl(Library& library, int32_t rows, TextView name)
    : PlanningControl(NewModel(library.RootProxy()->pclFabriqueGantt()), name), gantt_(Model()->vpiGantt()) {
  for (int32_t row = 0; row < rows; ++row) AddRow();
}

int32_t GanttControl::AddRow() {
  // The count before the addition is the new row's position: with two rows present, the third is
  // named "2".
  const int32_t position = Planning().vnNombreRessources();
  CXChaine name;
  name.SetEntier(position);
  return Planning().vnAjouteRessourceNom(name, kAfterLastRow);
}

GanttImages GanttControl::SaveImages() const {
  GanttImages images;
  IModeleAgenda& model = *Planning().vpiModele();
  model.vbSauve(images.agenda);
  Planning().vbSauve(images.planning);
  gantt_->vbSauveGantt(images.gantt, 0);
  return images;
}

bool GanttControl::LoadImages(const GanttImages& images, CXError* error) {
  // The order matches SaveImages. When a later image is refused, those already loaded are not
  // undone here.
  return Planning().vpiModele()->vbCharge(images.agenda, error) && Planning().vbCharge(images.planning, error) &&
         gantt_->vbChargeGantt(images.gantt, error);
}

}  // namespace kz::host
