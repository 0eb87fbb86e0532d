#pragma once

#include <cstdint>

#include "foundation/archive/byte_block.h"
#include "foundation/time/time_stamp_text.h"
#include "scheduling/api/agenda_listener.h"
#include "scheduling/api/entry.h"
#include "scheduling/api/period_lookup.h"

namespace kz {

class CDiffuseurAgenda;
class CXValeur;
class IModeleGantt;
class IModelePlanning;

// Flags of the operations that add an entry. They are passed on to the listeners.
inline constexpr uint32_t kAddedByLanguage = 1;
// vnAjouteElement stores the item's own record and not a copy.
inline constexpr uint32_t kAddSharingRecord = 2;

// The origin that the language gives to vbDefinitDateAffichee.
inline constexpr uint32_t kDateSetByLanguage = 0x80000001;

// The two time steps, for vDefinitPas and vnPas.
inline constexpr uint32_t kSecondTimeStep = 1;
inline constexpr uint32_t kFirstTimeStep = 2;

// What vnDureePas measures.
enum class TimeStepKind : int32_t { kFirst = 0, kSecond = 1, kFirstAgain = 2, kSmaller = 3 };

// How vbDateAutorisee treats the edges of working hours.
enum class MomentKind : int32_t {
  kStart = 0,    // The opening time is inside and the closing time is not; so for every number without a name.
  kEnd = 2,      // The reverse.
  kAnyHour = 4,  // Only the day matters.
};

// The model behind an agenda control, and the base of the planning and Gantt models: the entries, the display settings
// and the listeners. It belongs to one thread.
//
// Indexes are 0-based. A time text is hh, hhmm, hhmmss, hhmmssff or hhmmssfff. An error object may be null.
class IModeleAgenda : public virtual Counted {
 public:
  virtual int vnGenre() const = 0;
  // Null for an agenda.
  virtual Ref<IModelePlanning> vpiPlanning() = 0;
  // A listener added twice is told twice.
  virtual void vAjouteEcouteur(IEcouteurAgenda& listener) = 0;
  virtual void vSupprimeEcouteur(IEcouteurAgenda& listener) = 0;

  // The image holds the agenda's settings and no entry. Loading notifies nobody, and a refused image changes nothing.
  virtual bool vbSauve(CXTamponOctets& image) = 0;
  virtual bool vbCharge(const CXTamponOctets& image, CXError* error) = 0;

  // Appends what is to be shown for a period, under the options of `listing`. A null resource stands for all. False,
  // with nothing appended, when the listing would pass listing::kMostEntries or memory runs out.
  virtual bool vListeOccurrences(const char16_t* resource, const CXHorodatage& from, const CXHorodatage& to,
                                 EntryList& entries, uint32_t options) = 0;
  // The index of the entry that owns the rule, and of the record; -1 when it is not stored.
  virtual int32_t vnIndiceRepetition(const CRegleRepetition& rule) const = 0;
  virtual int32_t vnIndiceRendezVous(const IDonneesRendezVous& entry) const = 0;
  // Appends one piece for each day of the entry that meets the period. Either bound may be null. It stops at
  // listing::kMostEntries pieces.
  virtual void vDecoupeParJour(IDonneesRendezVous& entry, EntryList& pieces, const CXHorodatage* from,
                               const CXHorodatage* to) = 0;

  // Whether working hours apply at the present time step.
  virtual bool vbHorairesTravailActifs() const = 0;
  // Questions about a planning's time scale; an agenda answers false.
  virtual bool vbPasJourEntier() const = 0;
  virtual bool vbPasDemiJournee() const = 0;
  virtual bool vbJourneeEntiereVisible() const = 0;
  virtual bool vbDecoupeSurHeuresVisibles() const = 0;

  // The default working day. A null text keeps that hour; an end that is not after the start is refused.
  virtual const CXHorodatageTexte& vpDebutTravail() const = 0;
  virtual const CXHorodatageTexte& vpFinTravail() const = 0;
  virtual bool vbDefinitHorairesTravail(const char16_t* start, const char16_t* end) = 0;
  virtual bool vbEnTempsDeTravail(const CXHorodatage& moment, int32_t resource) const = 0;

  // The visible hours. A null text keeps that hour. Hours out of order are made one hour apart, and answer false.
  virtual bool vbDefinitHeuresAffichees(const char16_t* first, const char16_t* last) = 0;
  virtual const CXHorodatageTexte& vpPremiereHeureAffichee() const = 0;
  // This setter and the next check nothing and notify nobody.
  virtual void vDefinitPremiereHeureAffichee(const CXHorodatage& hour) = 0;
  virtual const CXHorodatageTexte& vpDerniereHeureAffichee() const = 0;
  virtual void vDefinitDerniereHeureAffichee(const CXHorodatage& hour) = 0;

  // The displayed dates.
  virtual void vPremiereDateAffichee(CXHorodatage& date) const = 0;
  virtual void vDerniereDateAffichee(CXHorodatage& date) const = 0;
  // Shows the day, or the week, of `date`. False when nothing had to change.
  virtual bool vbDefinitDateAffichee(const CXHorodatage& date, uint32_t origin) = 0;
  // Does nothing.
  virtual void vReserve(uint32_t word) = 0;
  virtual void vPlageAffichee(CXHorodatage& start, CXHorodatage& end) const = 0;
  virtual void vPlagePourMode(CXHorodatage& start, CXHorodatage& end, AgendaMode mode, int32_t days) const = 0;
  virtual AgendaMode vnModeAffichage() const = 0;
  virtual void vDefinitModeAffichage(AgendaMode mode) = 0;

  // Both answer the new entry's index, or -1. The first does not compare start and end.
  virtual int32_t vnAjouteRendezVous(TextView title, const CXValeur& start, const CXValeur& end, uint32_t colour,
                                     TextView categories, TextView resource, uint32_t flags, CXError* error) = 0;
  virtual int32_t vnAjouteElement(IElementPlanifie& item, const uint32_t* colour, uint32_t flags, CXError* error) = 0;
  virtual int32_t vnNombreRendezVous() const = 0;
  // Null outside the store.
  virtual IDonneesRendezVous* vpRendezVous(int32_t index) const = 0;
  // An index outside the store does nothing. The flag goes to the listeners.
  virtual void vSupprimeRendezVous(int32_t index, bool flag) = 0;
  virtual void vSupprimeTout() = 0;

  // The days of the week view. vDefinitModeEtJours keeps them when given -1.
  virtual int32_t vnNombreJours() const = 0;
  virtual void vDefinitNombreJours(int32_t days) = 0;
  virtual void vDefinitModeEtJours(AgendaMode mode, int32_t days) = 0;
  // Goes to today.
  virtual void vAujourdhui() = 0;
  virtual const CXHorodatageTexte& vpMoisAffiche() const = 0;
  // Where the previous and the next period start. They change nothing.
  virtual void vPeriodePrecedente(CXHorodatage& date) const = 0;
  virtual void vPeriodeSuivante(CXHorodatage& date) const = 0;
  // 0 is Sunday.
  virtual int32_t vnPremierJourSemaine() const = 0;
  virtual void vDefinitPremierJourSemaine(int32_t weekday) = 0;

  // A time step is in minutes, and is rounded down to one that divides an hour, or to whole hours.
  virtual void vDefinitPas(int32_t minutes, uint32_t which) = 0;
  virtual int32_t vnPas(uint32_t which) const = 0;
  virtual bool vbHeureValide(TextView text) const = 0;
  virtual void vnDureePas(CXDuree& duration, TimeStepKind kind) const = 0;

  // Appends the stored entries; with a resource, only its own.
  virtual void vListeRendezVous(TextView resource, EntryList& entries) const = 0;
  // Raises an error when no entry has the index.
  virtual bool vbVerifieIndice(int32_t index, CXError* error) const = 0;
  // Null installs one that knows of no selection.
  virtual void vDefinitFournisseurSelection(IFournisseurSelection* provider) = 0;
  // The entry that starts first and the one that ends last. False when no entry has a start.
  virtual bool vbExtremes(IDonneesRendezVous*& first, IDonneesRendezVous*& last) = 0;
  virtual void vPlagePeriodeSuivante(CXHorodatage& start, CXHorodatage& end) const = 0;
  // Stores that very record and answers its index; -1 for null.
  virtual int32_t vnAjouteDonnees(IDonneesRendezVous* entry, uint32_t flags, CXError* error) = 0;

  // The options and the host values mean nothing to the model.
  virtual int32_t vnOption1() const = 0;
  virtual void vDefinitOption1(int32_t value) = 0;
  virtual void vTexteOption(CXChaine& text) const = 0;
  virtual void vDefinitTexteOption(TextView text) = 0;
  virtual int32_t vnOption3() const = 0;
  virtual void vDefinitOption3(int32_t value) = 0;

  // Gives a value to the period between two texts YYYYMMDDhhmmss, of which a date of zeros stands for every day. An
  // empty resource stands for all. A period is known by its resource and its start; the values -1 and -3 remove it.
  virtual bool vbDefinitValeurPeriode(TextView from, TextView to, TextView resource, int32_t value, CXError* error) = 0;
  // Null when there is nothing to look up.
  virtual Ref<ITablePeriodes> vpiTablePeriodes() = 0;
  virtual bool vbReinitialiseOptions() = 0;
  virtual void vVidePeriodes() = 0;

  virtual int32_t vnValeurHote1() const = 0;
  virtual void vDefinitValeurHote1(int32_t value) = 0;
  virtual void vDateHote(CXHorodatage& date) const = 0;
  virtual void vDefinitDateHote(const CXHorodatage& date) = 0;
  virtual int32_t vnValeurHote2() const = 0;
  virtual void vDefinitValeurHote2(int32_t value) = 0;

  // Values are date-times, or positions when a planning has an integer axis. The first two give the end of an entry,
  // and of a listing, of which only the start is known.
  virtual void vFinParDefaut(const CXValeur& start, CXValeur& end) const = 0;
  virtual void vFinListeParDefaut(const CXValeur& from, CXValeur& to) const = 0;
  virtual bool vbValeurVersDate(const CXValeur& value, CXHorodatage& date, CXError* error) const = 0;
  virtual void vDateVersValeur(const CXHorodatage& date, CXValeur& value) const = 0;

  virtual int32_t vnOption2() const = 0;
  virtual void vDefinitOption2(int32_t value) = 0;
  // Null unless this is a Gantt model.
  virtual Ref<IModeleGantt> vpiGantt() = 0;

  // The working-hours flag itself, whatever the time step.
  virtual bool vbHorairesTravailStockes() const = 0;
  virtual void vDefinitHorairesTravailActifs(bool active) = 0;
  // Conversions by the length of the resource's working day.
  virtual double vdJoursVersHeures(double days, int32_t resource) const = 0;
  virtual double vdHeuresVersJours(double hours, int32_t resource) const = 0;
  // Whether an entry of the resource may start or end there.
  virtual bool vbDateAutorisee(const CXHorodatage& moment, MomentKind kind, int32_t resource) const = 0;

  // More of a planning's time scale; an agenda answers false and aligns nothing.
  virtual bool vbPasAuMoinsSemaine() const = 0;
  virtual bool vbPasSemaine() const = 0;
  virtual bool vbPasQuinzaine() const = 0;
  virtual bool vbPasMois() const = 0;
  virtual void vAligneSurPas(CXHorodatage& moment, bool* moved) const = 0;

  // The hours of a weekday or of kDefaultWeekday, in one range, or in two when a second start is given. Hours that are
  // refused change nothing.
  virtual void vDefinitHorairesTravailJour(TextView start, TextView end, TextView second_start, TextView second_end,
                                           int32_t weekday) = 0;

  // What the model's items and functions need of it. The date context is a Gantt model's calculator, else null.
  virtual CDiffuseurAgenda& Broadcaster() = 0;
  virtual IFournisseurSelection& SelectionProvider() = 0;
  virtual ICalculateurTempsTravail* vpiContexteDates() = 0;
};

}  // namespace kz
