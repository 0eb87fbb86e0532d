/*
 * Extends the planning fixture for Gantt models, with ways to store tasks, compute an end without
 * storing anything, and list what the model holds.
 */
#pragma once

#include "foundation/text/encoding.h"
#include "scheduling/gantt/gantt_model.h"
#include "tests/scheduling/support/planning_fixture.h"

namespace kz {

// An empty Gantt model with one row, "0", on the preset hours: 08:00 to 20:00, Monday to Friday.
class GanttTest : public PlanningTestOf<CModeleGantt> {
 protected:
  // The row gets index 0, the default row of the methods below. Its notifications are dropped so
  // that tests hear only their own.
  GanttTest() {
    planning_.vnAjouteRessourceNom(u"0", kAfterLastRow);
    Heard();
  }

  // Stores a task without checks.
  IDonneesRendezVous& AddTask(const char16_t* id, std::string_view start, DurationUnit unit, int64_t milliseconds,
                              int32_t row = 0) {
    const Ref<IDonneesRendezVous> task = MakeRef<CDonneesRendezVous>();
    task->SetUID(id);
    task->SetTitre(id);
    // Both dates are the start, and the length comes from the duration set next.
    task->SetDates(At(start), At(start));
    task->SetDuree(unit, milliseconds);
    task->SetRessourceNumero(row);
    return *model_->vpRendezVous(model_->vnAjouteDonnees(task.get(), 0, nullptr));
  }

  std::string EndOf(std::string_view start, DurationUnit unit, int64_t milliseconds, int32_t row = 0) {
    CXHorodatage end;
    // Asks the calculator directly, so the row's hours apply but no task is needed.
    gantt_.vpiCalculateur().vCalculeFin(At(start), milliseconds, unit, row, end);
    return MomentText(end);
  }

  Texts Ids() const {
    Texts ids;
    for (int32_t index = 0; index < model_->vnNombreRendezVous(); ++index) {
      ids.push_back(Utf16ToUtf8(model_->vpRendezVous(index)->UID()));
    }
    return ids;
  }

  // Can be taken here because model_ belongs to the base class and already exists.
  IModeleGantt& gantt_ = *model_->vpiGantt();
};

inline constexpr int64_t kHour = kMillisecondsPerHour;
// A full 24 hours, not the twelve working hours of a preset day.
inline constexpr int64_t kDay = kMillisecondsPerDay;

}  // namespace kz
