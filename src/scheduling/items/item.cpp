/*
 * Changes a scheduled item by writing to the record it holds and then telling the model's
 * listeners. Attache picks that record, either one from the model or a new one. Plain fields are
 * written through Change, while a start or end given as a value goes through SetBound, which may
 * keep a number aside in positions_ until a model can convert it. The calendar, the reminders and
 * the fallback UID belong to the item and not to the record, so CopieDe handles them separately.
 */
#include "scheduling/items/item.h"

#include <utility>

#include "component/object/type_registry.h"
#include "scheduling/items/record.h"
#include "scheduling/listeners/broadcaster.h"
#include "scheduling/recurrence/repetition.h"

namespace kz {
namespace {

// Never answers null: a null value gives an empty CXFicheTextes.
Ref<CXFicheTextes> CopyOf(const CXFicheTextes* value) {
  Ref<CXFicheTextes> copy = MakeRef<CXFicheTextes>();
  if (value) copy->Copie(*value);
  return copy;
}

}  // namespace

CElementPlanifie::CElementPlanifie(IModeleAgenda* model, int32_t index) { Attache(model, index); }

// With kNoEntryIndex, an item that already has a record keeps it, and its index_, and changes only
// its model. With another index the old record is let go; if the model has none there, or there is
// no model, index_ falls back to kNoEntryIndex and a new record is made. Either way record_ is not
// null afterwards, which the other methods rely on.
void CElementPlanifie::Attache(IModeleAgenda* model, int32_t index) {
  model_ = model;
  if (index != kNoEntryIndex) {
    record_ = model ? model->vpRendezVous(index) : nullptr;
    index_ = record_ ? index : kNoEntryIndex;
  }
  if (!record_) record_ = MakeRef<CDonneesRendezVous>();
}

// Answers the source's object when the copy succeeded and null when it did not.
CXObjetBase* CElementPlanifie::nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) {
  return CallCopy<&CElementPlanifie::CopieValeurVM>(*this, call, error, source) ? source.pclObjet() : nullptr;
}

// The source must be a CElementPlanifie, since the cast is not checked. A source marked as shared
// gives away its record and model themselves, so later changes through either item show in both;
// calendar, reminders and fallback UID are then left alone, and nobody is notified. Otherwise the
// contents are copied into this item's own objects, and its model and index stay.
void CElementPlanifie::CopieDe(const IElementPlanifie& source) {
  const auto& other = static_cast<const CElementPlanifie&>(source);
  positions_ = other.positions_ ? std::make_unique<Positions>(*other.positions_) : nullptr;
  if (other.shared_) {
    record_ = other.record_;
    model_ = other.model_;
    return;
  }
  record_->Copie(*other.record_);
  if (other.calendar_) {
    Calendar().CopieValeurVM(*other.calendar_);
  } else if (calendar_) {
    // Cleared in place and not dropped, so a calendar that pclGetCalendrier handed out earlier is
    // still this item's.
    calendar_->Reinitialise();
  }
  if (other.reminders_) {
    Reminders().CopyFrom(*other.reminders_);
  } else if (reminders_) {
    reminders_->RemoveAll();
  }
  fallback_uid_ = other.fallback_uid_;
  // One notification stands for the whole copy.
  Notify(&IEcouteurAgenda::vSurTitre);
}

// Compares which record the items hold, not what is in it: two records with equal fields are not
// the same.
bool CElementPlanifie::bMemesDonnees(const IElementPlanifie& other) const {
  return pclGetDonneesComparees() == other.pclGetDonneesComparees();
}

// Numbers kept in positions_ have no date in the record, because SetBound cleared it. They are
// converted after the copy, by the given converter and not by this item's model, and written
// straight to the target's dates.
void CElementPlanifie::ExporteVers(IModeleAgenda& converter, IDonneesRendezVous& target) const {
  target.Copie(*record_);
  if (!positions_) return;
  if (!positions_->start.IsEmpty()) converter.vbValeurVersDate(positions_->start, target.start, nullptr);
  if (!positions_->end.IsEmpty()) converter.vbValeurVersDate(positions_->end, target.end, nullptr);
}

// Empties the record in place, so whoever shares it sees it emptied too. The model, the index and
// the fallback UID stay, and no listener is told. The calendar is dropped and made anew on demand,
// whereas the reminder list is kept and emptied.
void CElementPlanifie::Reinitialise() {
  record_->Copie(CDonneesRendezVous());
  positions_ = nullptr;
  calendar_ = nullptr;
  if (reminders_) reminders_->RemoveAll();
}

// An item without a model changes silently.
void CElementPlanifie::Notify(Notification notification) {
  if (model_) model_->Broadcaster().Notify(notification, *this);
}

template <class T>
void CElementPlanifie::Change(T& field, const T& value, Notification notification) {
  // Written before notifying, so that a listener that reads the item finds the new value. The
  // notification goes out even when the value is the same as before.
  field = value;
  Notify(notification);
}

void CElementPlanifie::SetTitre(const CXChaine& text) {
  Change(record_->EditFields().title, text, &IEcouteurAgenda::vSurTitre);
}

void CElementPlanifie::SetCouleur(uint32_t colour) {
  Change(record_->EditFields().colour, colour, &IEcouteurAgenda::vSurCouleur);
}

void CElementPlanifie::SetDescription(const CXChaine& text) {
  Change(record_->EditFields().description, text, &IEcouteurAgenda::vSurDescription);
}

void CElementPlanifie::SetOrganisateur(const CXChaine& text) {
  Change(record_->EditFields().organizer, text, &IEcouteurAgenda::vSurOrganisateur);
}

void CElementPlanifie::SetLieu(const CXChaine& text) {
  Change(record_->EditFields().location, text, &IEcouteurAgenda::vSurLieu);
}

void CElementPlanifie::SetParticipant(const CXChaine& text) {
  Change(record_->EditFields().attendees, text, &IEcouteurAgenda::vSurParticipant);
}

void CElementPlanifie::SetCategories(const CXChaine& text) {
  Change(record_->EditFields().categories, text, &IEcouteurAgenda::vSurCategories);
}

void CElementPlanifie::SetPriorite(int32_t priority) {
  Change(record_->EditFields().priority, priority, &IEcouteurAgenda::vSurPriorite);
}

void CElementPlanifie::SetCommentaire(const CXChaine& text) {
  Change(record_->EditFields().comment, text, &IEcouteurAgenda::vSurCommentaire);
}

void CElementPlanifie::SetTexteAuxiliaire(const CXChaine& text) {
  Change(record_->EditFields().auxiliary_text, text, &IEcouteurAgenda::vSurTexteAuxiliaire);
}

void CElementPlanifie::SetRessource(const CXChaine& text) {
  Change(record_->EditFields().resource, text, &IEcouteurAgenda::vSurRessource);
}

void CElementPlanifie::SetJourneeEntiere(bool all_day) {
  Change(record_->EditFields().all_day, all_day, &IEcouteurAgenda::vSurUIDOuJourneeEntiere);
}

const char16_t* CElementPlanifie::pszGetUID() const {
  // Both branches name stored strings of the same type, so c_str() points into one of them and not
  // into a temporary.
  return (record_->UID().empty() ? fallback_uid_ : record_->UID()).c_str();
}

void CElementPlanifie::SetUID(const CXChaine& text) {
  // Goes through the record's SetUID and not EditFields, because that is where changes to a
  // watched UID are counted.
  record_->SetUID(text);
  Notify(&IEcouteurAgenda::vSurUIDOuJourneeEntiere);
}

// Hands out a copy: changing it has no effect on the record until it is given back through
// SetFiche.
Ref<CXFicheTextes> CElementPlanifie::pclGetFiche() const { return CopyOf(record_->Fields().attached_value.get()); }

void CElementPlanifie::SetFiche(const CXFicheTextes* value) {
  record_->EditFields().attached_value = CopyOf(value);
  Notify(&IEcouteurAgenda::vSurFiche);
}

// Reads through RuleView, because asking a display copy for Rule() would give it a rule of its
// own.
bool CElementPlanifie::bGetRepetitionActive() const { return record_->RuleView().active; }

void CElementPlanifie::SetRepetitionActive(bool active) {
  Change(record_->Rule().active, active, &IEcouteurAgenda::vSurRepetitionActive);
}

// The wrapper is given the address of the record's own rule and not of a copy, which is how
// SetRepetition can assign through a temporary wrapper.
Ref<IRepetition> CElementPlanifie::pclGetRepetition() const { return MakeRef<CRepetition>(&record_->Rule(), model_); }

void CElementPlanifie::SetRepetition(IValeurObjetVM* value) {
  if (value) pclGetRepetition()->nAffecte(nullptr, nullptr, *value);
}

void CElementPlanifie::SetDebut(const CXDateHeure& moment) {
  // BoundAsValue prefers a kept number to the stored date, so an old number left here would hide
  // the new date.
  ClearPosition(&Positions::start);
  Change(record_->start, CXHorodatage(moment), &IEcouteurAgenda::vSurDebut);
}

void CElementPlanifie::SetFin(const CXDateHeure& moment) {
  ClearPosition(&Positions::end);
  Change(record_->end, CXHorodatage(moment), &IEcouteurAgenda::vSurFin);
}

void CElementPlanifie::SetDebutValeur(CXError* error, const CXValeur& value) {
  SetBound(&Positions::start, record_->start, value, error, &IEcouteurAgenda::vSurDebut);
}

void CElementPlanifie::SetFinValeur(CXError* error, const CXValeur& value) {
  SetBound(&Positions::end, record_->end, value, error, &IEcouteurAgenda::vSurFin);
}

// Takes `value` by copy because it may be converted in place or moved away. With a model, the
// model converts it, and listeners hear only of a success. Without one, a number is kept and the
// stored date cleared: a free item given 3 as its start has an empty record_->start, and
// GetDebutValeur answers 3. Other values are converted to a date, and the stored date stays as it
// was if that fails.
void CElementPlanifie::SetBound(Position which, CXHorodatage& stored, CXValeur value, CXError* error,
                                Notification notification) {
  ClearPosition(which);
  if (model_) {
    if (model_->vbValeurVersDate(value, stored, error)) Notify(notification);
  } else if (value.bEstNumerique()) {
    if (!positions_) positions_ = std::make_unique<Positions>();
    positions_.get()->*which = std::move(value);
    stored.Efface();
  } else if (CXDateHeure moment;
             !IsValueFailure(value.nConvertit(ValueType::kDateTime)) && value.nGetDateHeure(moment) == kValueOk) {
    stored.AffecteDateHeure(moment);
  }
}

// A kept number comes first. Otherwise the value starts out as the stored date, and the model, if
// there is one, may rewrite it in its own form.
CXValeur CElementPlanifie::BoundAsValue(Position which, const CXHorodatage& stored) const {
  if (positions_ && !(positions_.get()->*which).IsEmpty()) return positions_.get()->*which;
  CXValeur value = CXValeur::DateTime(stored);
  if (model_) model_->vDateVersValeur(stored, value);
  return value;
}

void CElementPlanifie::SetCalendrier(IValeurObjetVM* value) {
  if (value) Calendar().nAffecte(nullptr, nullptr, *value);
}

CCalendrier& CElementPlanifie::Calendar() {
  if (!calendar_) calendar_ = CCalendrier::pclNouveau();
  return *calendar_;
}

CListeRappels& CElementPlanifie::Reminders() {
  if (!reminders_) reminders_ = MakeRef<CListeRappels>();
  return *reminders_;
}

// The item lent through `item` belongs to the returned value, so the caller must hold on to that
// value while using it. On failure `*item` is not written, so the caller should set it beforehand.
Ref<IValeurObjetVM> CreeObjetVMParType(std::string_view registration, IContexteProprieteVM* vm, IElementPlanifie** item,
                                       CXError* error) {
  const TypeHandle type = FindType(registration, error);
  Ref<IValeurObjetVM> value = type && vm ? vm->CreateObject(type, error) : nullptr;
  if (value && item) *item = value->piObjet()->piElementPlanifie();
  return value;
}

}  // namespace kz
