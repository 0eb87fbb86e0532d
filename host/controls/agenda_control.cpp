/*
 * Puts a control's selection behind an agenda model: the constructor registers a log as listener
 * and a provider of the chosen entries, and the destructor takes both back. Select and SetCurrent
 * store an entry in the provider, which the model asks later, so validity is checked when it asks
 * and not when the choice is made.
 */
#include "host/controls/agenda_control.h"

#include <new>
#include <utility>

#include "scheduling/api/model_factory.h"

namespace kz::host {
namespace {

Ref<IModeleAgenda> NewAgendaModel(Library& library) {
  const auto factory = RefCast<CFabriqueModeleBase>(library.RootProxy()->pclFabriqueAgenda());
  if (!factory) throw std::bad_alloc();
  return factory->pclNouveauModele();
}

// Each call that succeeds replaces `entry` with the one it comes from, so a piece of an occurrence
// takes two rounds to reach its stored entry. Null ends the loop and is answered as it is.
IDonneesRendezVous* StoredEntryOf(IDonneesRendezVous* entry) {
  while (entry && (entry->bGetOccurrenceDe(&entry) || entry->bGetPortionDe(&entry))) {
  }
  return entry;
}

}  // namespace

class AgendaControl::Selection final : public IFournisseurSelection {
 public:
  explicit Selection(const IModeleAgenda& model) : model_(model) {}

  int vnRendezVousSelectionne(IDonneesRendezVous*& entry) override { return Lend(selected, entry); }
  int vnRendezVousCourant(IDonneesRendezVous*& entry) override { return Lend(current, entry); }

  Ref<IDonneesRendezVous> selected;
  Ref<IDonneesRendezVous> current;

 private:
  int Lend(const Ref<IDonneesRendezVous>& chosen, IDonneesRendezVous*& entry) const {
    // The reference keeps a removed entry alive, so its index can still be asked for; a negative
    // one means that the model no longer has it, and `entry` is left untouched.
    if (!chosen || model_.vnIndiceRendezVous(*chosen) < 0) return kNothing;
    entry = chosen.get();
    return kProvided;
  }

  // Not counted, since the model holds its provider.
  const IModeleAgenda& model_;
};

AgendaControl::AgendaControl(Library& library, TextView name) : AgendaControl(NewAgendaModel(library), name) {}

AgendaControl::AgendaControl(Ref<IModeleAgenda> model, TextView name)
    : name_(name), model_(std::move(model)), log_(MakeRef<AgendaLog>()), selection_(MakeRef<Selection>(*model_)) {
  model_->vAjouteEcouteur(*log_);
  model_->vDefinitFournisseurSelection(selection_.get());
}

// Values of the language may keep the model alive.
AgendaControl::~AgendaControl() {
  model_->vDefinitFournisseurSelection(nullptr);
  model_->vSupprimeEcouteur(*log_);
}

void AgendaControl::Select(IDonneesRendezVous* entry) { selection_->selected = StoredEntryOf(entry); }

void AgendaControl::SetCurrent(IDonneesRendezVous* entry) { selection_->current = StoredEntryOf(entry); }

}  // namespace kz::host
