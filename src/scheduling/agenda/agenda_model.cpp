/*
 * Holds the agenda's entries and converts between values and dates. The adding methods end in
 * vnAjouteDonnees, which stores the entry, lets a derived model update itself, then tells the
 * listeners. Removing one entry tells the listeners first, while it is still in the store. Values
 * are read as integer positions or as dates, depending on what the derived model says of its time
 * axis.
 */
#include "scheduling/agenda/agenda_model.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "component/value/value.h"
#include "foundation/errors/error.h"
#include "scheduling/api/item.h"
#include "scheduling/items/record.h"

namespace kz {
namespace {

// Where a listing that has only a start ends.
constexpr CXDateHeure kOpenEndDate(2050, 1, 1, 1);
constexpr int32_t kOpenEndPosition = 10'000'000;

// Takes its own copy, as nConvertit changes the value it is called on.
std::optional<int32_t> AsPosition(CXValeur value) {
  int32_t position = 0;
  if (IsValueFailure(value.nConvertit(ValueType::kInt32)) || value.nGetEntier(position) != kValueOk) return {};
  return position;
}

std::optional<CXDateHeure> AsDateTime(CXValeur value) {
  CXDateHeure moment;
  if (IsValueFailure(value.nConvertit(ValueType::kDateTime)) || value.nGetDateHeure(moment) != kValueOk) return {};
  return moment;
}

}  // namespace

CModeleAgenda::CModeleAgenda() : selection_(MakeRef<IFournisseurSelection>()) {
  anchor_.bMaintenant();
  UpdateDisplayedMonth();
  working_hours_.Default().bDefinit(u"08", u"18", {}, {});
}

void CModeleAgenda::vDefinitFournisseurSelection(IFournisseurSelection* provider) {
  // Null brings back a default provider, because SelectionProvider returns a reference and needs
  // an object behind it.
  selection_ = provider ? Ref(provider) : MakeRef<IFournisseurSelection>();
}

int32_t CModeleAgenda::vnAjouteRendezVous(TextView title, const CXValeur& start, const CXValeur& end, uint32_t colour,
                                          TextView categories, TextView resource, uint32_t flags, CXError* error) {
  CXHorodatage start_date, end_date;
  // Both ends are converted before an entry is made, so a failure returns -1 with nothing stored
  // and no listener told.
  if (!vbValeurVersDate(start, start_date, error) || !vbValeurVersDate(end, end_date, error)) return -1;
  const Ref<IDonneesRendezVous> entry = MakeRef<CDonneesRendezVous>();
  entry->SetTitre(title);
  entry->SetDates(start_date, end_date);
  entry->SetCouleur(colour);
  entry->EditFields().categories = categories;
  entry->EditFields().resource = resource;
  return vnAjouteDonnees(entry.get(), flags, error);
}

int32_t CModeleAgenda::vnAjouteElement(IElementPlanifie& item, const uint32_t* colour, uint32_t flags, CXError* error) {
  if (flags & kAddSharingRecord) {
    // From now on the item changes a stored entry, so it must have a model to tell.
    if (!item.Model()) item.Attache(this, kNoEntryIndex);
    item.ExporteVers(*this, *item.pclGetDonnees());
    return vnAjouteDonnees(item.pclGetDonnees(), flags, error);
  }
  // Without the sharing flag the store gets a separate record, filled from the item. Only this
  // path uses the colour, set after the export so that it prevails.
  const Ref<IDonneesRendezVous> entry = MakeRef<CDonneesRendezVous>();
  item.ExporteVers(*this, *entry);
  if (colour) entry->SetCouleur(*colour);
  return vnAjouteDonnees(entry.get(), flags, error);
}

int32_t CModeleAgenda::vnAjouteDonnees(IDonneesRendezVous* entry, uint32_t flags, CXError* error) {
  if (!entry) return -1;
  // Keeps the entry alive while listeners run, even if one of them removes it from the store.
  const Ref<IDonneesRendezVous> held = entry;
  const int32_t index = entries_.size();
  AjouteDonnees(entries_, *entry);
  OnEntryAdded(*entry);
  listeners_.Notify(&IEcouteurAgenda::vSurAjout, *entry, index, flags, error);
  return index;
}

IDonneesRendezVous* CModeleAgenda::vpRendezVous(int32_t index) const {
  return entries_.HasIndex(index) ? entries_[index].get() : nullptr;
}

int32_t CModeleAgenda::vnIndiceRepetition(const CRegleRepetition& rule) const {
  // Compares addresses, not contents: an equal rule held elsewhere is not found.
  const auto* const found = std::ranges::find(entries_, &rule, [](const auto& entry) { return &entry->Rule(); });
  return found == entries_.end() ? -1 : static_cast<int32_t>(found - entries_.begin());
}

// The message counts from 1: index 5 in a store of 3 entries is reported as 6, outside 1 to 3. The
// sum is made in 64 bits because the highest index plus one would overflow.
bool CModeleAgenda::vbVerifieIndice(int32_t index, CXError* error) const {
  return entries_.HasIndex(index) ||
         RaiseError(error, ErrorId::kAppointmentIndexOutOfRange, int64_t{index} + 1, 1, entries_.size());
}

void CModeleAgenda::vSupprimeRendezVous(int32_t index, bool flag) {
  const Ref<IDonneesRendezVous> entry = vpRendezVous(index);
  if (!entry) return;
  listeners_.Notify(&IEcouteurAgenda::vSurSuppression, *entry, index, flag);
  // A listener may have changed the store.
  if (entry != vpRendezVous(index)) index = vnIndiceRendezVous(*entry);
  // If a listener removed entry 1 while entry 4 was being removed, the search gave 3. A negative
  // index means that a listener has already removed this entry.
  if (index < 0) return;
  entries_.Supprime(index);
  OnEntryRemoved(*entry);
}

void CModeleAgenda::vSupprimeTout() {
  listeners_.ForEach([](IEcouteurAgenda& listener) {
    if (listener.vnGenre() >= IEcouteurAgenda::kVersionWithClearWarning) listener.vSurAvantToutSupprime();
  });
  entries_.Vide();
  OnAllEntriesRemoved();
  listeners_.Notify(&IEcouteurAgenda::vSurToutSupprime);
}

bool CModeleAgenda::IsPosition(const CXValeur& value) const {
  // A date-time value stays a date even on an axis of integer positions.
  return vbPositionsEntieres() && value.type() != ValueType::kDateTime;
}

// A start that cannot be converted is handed back, so that adding the entry reports it.
void CModeleAgenda::vFinParDefaut(const CXValeur& start, CXValeur& end) const {
  if (IsPosition(start)) {
    const std::optional<int32_t> position = AsPosition(start);
    // Position 12 ends at 13. The highest int32_t has no successor, so the end then equals the
    // start.
    end = position && *position < std::numeric_limits<int32_t>::max() ? CXValeur(*position + 1) : start;
    return;
  }
  std::optional<CXDateHeure> moment = AsDateTime(start);
  end = moment && moment->bAjouteMillisecondes(kMillisecondsPerHour) ? CXValeur::DateTime(*moment) : start;
}

void CModeleAgenda::vFinListeParDefaut(const CXValeur& from, CXValeur& to) const {
  to = IsPosition(from) ? CXValeur(kOpenEndPosition) : CXValeur::DateTime(kOpenEndDate);
}

bool CModeleAgenda::vbValeurVersDate(const CXValeur& value, CXHorodatage& date, CXError* error) const {
  if (IsPosition(value)) {
    const std::optional<int32_t> position = AsPosition(value);
    if (!position) return RaiseError(error, ErrorId::kNotAPosition);
    vEntierVersDate(*position, date);
    return true;
  }
  const std::optional<CXDateHeure> moment = AsDateTime(value);
  if (!moment) return RaiseError(error, ErrorId::kNotADateTime);
  date.AffecteDateHeure(*moment);
  return true;
}

void CModeleAgenda::vDateVersValeur(const CXHorodatage& date, CXValeur& value) const {
  // On an axis of positions the result is an integer, even for a date that came in as a date-time
  // value.
  value = vbPositionsEntieres() ? CXValeur(vnDateVersEntier(date)) : CXValeur::DateTime(date);
}

}  // namespace kz
