/*
 * Gives agenda tests an empty model with a control listening to it, and short ways to add, list
 * and hear about entries.
 */
#pragma once

#include <gmock/gmock.h>

#include "host/controls/agenda_control.h"
#include "scheduling/agenda/agenda_model.h"
#include "scheduling/items/record.h"
#include "tests/scheduling/support/moments.h"
#include "tests/support/vm_fixture.h"

namespace kz {

// An empty text leaves that date empty, which makes an entry without a start or an end.
inline Ref<IDonneesRendezVous> NewEntry(std::string_view start, std::string_view end) {
  Ref<IDonneesRendezVous> entry = MakeRef<CDonneesRendezVous>();
  entry->SetDates(At(start), At(end));
  return entry;
}

// An empty agenda, shown by a control.
class AgendaTest : public VmTest {
 protected:
  using Names = host::NotificationLog::Names;

  IDonneesRendezVous& Add(std::string_view start, std::string_view end) {
    // Goes back through the index to return the entry the model holds.
    return *model_->vpRendezVous(model_->vnAjouteDonnees(NewEntry(start, end).get(), 0, nullptr));
  }

  EntryList List(std::string_view from, std::string_view to, uint32_t options, const char16_t* resource = nullptr) {
    EntryList entries;
    ListForPeriod(*model_, resource, At(from), At(to), entries, options);
    return entries;
  }

  // Taking the notifications empties the log, so each call gives those since the last one.
  Names Heard() { return control_.TakeNotifications(); }

  Ref<IModeleAgenda> model_ = MakeRef<CModeleAgenda>();
  // Must follow model_, which it is built from.
  host::AgendaControl control_{model_, u"Agenda"};
  CXError error_;
};

}  // namespace kz
