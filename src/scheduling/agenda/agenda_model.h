#pragma once

#include <cstdint>

#include "scheduling/api/agenda_model.h"
#include "scheduling/api/gantt_model.h"
#include "scheduling/api/planning_model.h"
#include "scheduling/hours/period_values.h"
#include "scheduling/hours/week_hours.h"
#include "scheduling/listeners/broadcaster.h"

namespace kz {

namespace listing {

// With kOccurrences, leaves out those that do not meet the period, and spends no record on them. Only this module's
// own listings take it (ListForPeriod below): the model interface ignores it.
inline constexpr uint32_t kOccurrencesInPeriodOnly = 0x80;

}  // namespace listing

// The saved settings of an agenda, beside its default working hours.
struct AgendaSettings {
  static constexpr int32_t kDefaultStep = 30;

  AgendaMode mode = AgendaMode::kWeek;
  int32_t week_days = 5;
  CXHorodatageTexte first_visible_hour{0, 0, 0, 7};
  CXHorodatageTexte last_visible_hour{0, 0, 0, 20};
  int32_t first_step = kDefaultStep;
  int32_t second_step = kDefaultStep;
  int32_t option1 = 1;
  CXChaine option_text;
  int32_t option3 = 1;
  int32_t first_weekday = 1;
  int32_t host_number1 = 0;
  int32_t host_number2 = 0;
  int32_t option2 = 0;
  bool working_hours_active = true;
};

// The agenda model, from which the planning and Gantt models derive. Its bodies lie in one file for each topic: the
// store, the settings, the navigation, the occurrences and the saved image.
class CModeleAgenda : public IModeleAgenda {
 public:
  CModeleAgenda();

  int vnGenre() const override { return 15; }
  Ref<IModelePlanning> vpiPlanning() override { return nullptr; }
  Ref<IModeleGantt> vpiGantt() override { return nullptr; }
  ICalculateurTempsTravail* vpiContexteDates() override { return nullptr; }
  void vReserve(uint32_t) override {}

  // Listeners and selection.
  void vAjouteEcouteur(IEcouteurAgenda& listener) override { listeners_.Add(listener); }
  void vSupprimeEcouteur(IEcouteurAgenda& listener) override { listeners_.Remove(listener); }
  CDiffuseurAgenda& Broadcaster() override { return listeners_; }
  void vDefinitFournisseurSelection(IFournisseurSelection* provider) override;
  IFournisseurSelection& SelectionProvider() override { return *selection_; }

  // The store.
  int32_t vnAjouteRendezVous(TextView title, const CXValeur& start, const CXValeur& end, uint32_t colour,
                             TextView categories, TextView resource, uint32_t flags, CXError* error) override;
  int32_t vnAjouteElement(IElementPlanifie& item, const uint32_t* colour, uint32_t flags, CXError* error) override;
  int32_t vnAjouteDonnees(IDonneesRendezVous* entry, uint32_t flags, CXError* error) override;
  int32_t vnNombreRendezVous() const override { return entries_.size(); }
  IDonneesRendezVous* vpRendezVous(int32_t index) const override;
  int32_t vnIndiceRepetition(const CRegleRepetition& rule) const override;
  int32_t vnIndiceRendezVous(const IDonneesRendezVous& entry) const override { return entries_.IndexOf(&entry); }
  bool vbVerifieIndice(int32_t index, CXError* error) const override;
  void vSupprimeRendezVous(int32_t index, bool flag) override;
  void vSupprimeTout() override;

  // Values and dates.
  void vFinParDefaut(const CXValeur& start, CXValeur& end) const override;
  void vFinListeParDefaut(const CXValeur& from, CXValeur& to) const override;
  bool vbValeurVersDate(const CXValeur& value, CXHorodatage& date, CXError* error) const override;
  void vDateVersValeur(const CXHorodatage& date, CXValeur& value) const override;

  // Occurrences and queries.
  bool vListeOccurrences(const char16_t* resource, const CXHorodatage& from, const CXHorodatage& to, EntryList& entries,
                         uint32_t options) override {
    return ListUpTo(resource, from, to, entries, options & ~listing::kOccurrencesInPeriodOnly, listing::kMostEntries);
  }
  // The same under a bound of `most` entries, and with the options that only this module passes. A listing that
  // memory cannot hold fails too.
  bool ListUpTo(const char16_t* resource, const CXHorodatage& from, const CXHorodatage& to, EntryList& entries,
                uint32_t options, int32_t most);
  void vDecoupeParJour(IDonneesRendezVous& entry, EntryList& pieces, const CXHorodatage* from,
                       const CXHorodatage* to) override;
  void vListeRendezVous(TextView resource, EntryList& entries) const override;
  bool vbExtremes(IDonneesRendezVous*& first, IDonneesRendezVous*& last) override;

  // Working hours.
  bool vbHorairesTravailActifs() const override { return settings_.working_hours_active; }
  bool vbHorairesTravailStockes() const final { return settings_.working_hours_active; }
  void vDefinitHorairesTravailActifs(bool active) override { settings_.working_hours_active = active; }
  const CXHorodatageTexte& vpDebutTravail() const override { return working_hours_.Default().FirstStart(); }
  const CXHorodatageTexte& vpFinTravail() const override { return working_hours_.Default().EndOfDay(); }
  bool vbDefinitHorairesTravail(const char16_t* start, const char16_t* end) override;
  void vDefinitHorairesTravailJour(TextView start, TextView end, TextView second_start, TextView second_end,
                                   int32_t weekday) override;
  bool vbEnTempsDeTravail(const CXHorodatage& moment, int32_t resource) const override;
  bool vbDateAutorisee(const CXHorodatage& moment, MomentKind kind, int32_t resource) const override;
  double vdJoursVersHeures(double days, int32_t resource) const override;
  double vdHeuresVersJours(double hours, int32_t resource) const override;

  // Visible hours and time steps.
  bool vbHeureValide(TextView text) const override { return ParseTimeText(text).has_value(); }
  bool vbDefinitHeuresAffichees(const char16_t* first, const char16_t* last) override;
  const CXHorodatageTexte& vpPremiereHeureAffichee() const override { return settings_.first_visible_hour; }
  void vDefinitPremiereHeureAffichee(const CXHorodatage& hour) override { settings_.first_visible_hour = hour; }
  const CXHorodatageTexte& vpDerniereHeureAffichee() const override { return settings_.last_visible_hour; }
  void vDefinitDerniereHeureAffichee(const CXHorodatage& hour) override { settings_.last_visible_hour = hour; }
  void vDefinitPas(int32_t minutes, uint32_t which) override;
  int32_t vnPas(uint32_t which) const override;
  void vnDureePas(CXDuree& duration, TimeStepKind kind) const override;
  bool vbPasJourEntier() const override { return false; }
  bool vbPasDemiJournee() const override { return false; }
  bool vbJourneeEntiereVisible() const override { return false; }
  bool vbDecoupeSurHeuresVisibles() const override { return false; }
  bool vbPasAuMoinsSemaine() const override { return false; }
  bool vbPasSemaine() const override { return false; }
  bool vbPasQuinzaine() const override { return false; }
  bool vbPasMois() const override { return false; }
  void vAligneSurPas(CXHorodatage&, bool*) const override {}

  // Display mode and navigation.
  AgendaMode vnModeAffichage() const override { return settings_.mode; }
  void vDefinitModeAffichage(AgendaMode mode) override { vDefinitModeEtJours(mode, settings_.week_days); }
  int32_t vnNombreJours() const override { return settings_.week_days; }
  void vDefinitNombreJours(int32_t days) override;
  void vDefinitModeEtJours(AgendaMode mode, int32_t days) override;
  int32_t vnPremierJourSemaine() const override { return settings_.first_weekday; }
  void vDefinitPremierJourSemaine(int32_t weekday) override;
  bool vbDefinitDateAffichee(const CXHorodatage& date, uint32_t origin) override;
  void vAujourdhui() override;
  const CXHorodatageTexte& vpMoisAffiche() const override { return displayed_month_; }
  void vPremiereDateAffichee(CXHorodatage& date) const override;
  void vDerniereDateAffichee(CXHorodatage& date) const override;
  void vPlageAffichee(CXHorodatage& start, CXHorodatage& end) const override;
  void vPlagePourMode(CXHorodatage& start, CXHorodatage& end, AgendaMode mode, int32_t days) const override;
  void vPeriodePrecedente(CXHorodatage& date) const override { date = AdjacentPeriod(-1); }
  void vPeriodeSuivante(CXHorodatage& date) const override { date = AdjacentPeriod(1); }
  void vPlagePeriodeSuivante(CXHorodatage& start, CXHorodatage& end) const override;

  // Period values.
  bool vbDefinitValeurPeriode(TextView from, TextView to, TextView resource, int32_t value, CXError* error) override;
  Ref<ITablePeriodes> vpiTablePeriodes() override { return periods_.pclTablePeriodes(vpclModelePlanning()); }
  void vVidePeriodes() override { periods_.Vide(); }

  // What is kept for the host.
  int32_t vnOption1() const override { return settings_.option1; }
  void vDefinitOption1(int32_t value) override;
  int32_t vnOption2() const override { return settings_.option2; }
  void vDefinitOption2(int32_t value) override;
  int32_t vnOption3() const override { return settings_.option3; }
  void vDefinitOption3(int32_t value) override { settings_.option3 = value; }
  void vTexteOption(CXChaine& text) const override { text = settings_.option_text; }
  void vDefinitTexteOption(TextView text) override;
  bool vbReinitialiseOptions() override;
  int32_t vnValeurHote1() const override { return settings_.host_number1; }
  void vDefinitValeurHote1(int32_t value) override { settings_.host_number1 = value; }
  int32_t vnValeurHote2() const override { return settings_.host_number2; }
  void vDefinitValeurHote2(int32_t value) override { settings_.host_number2 = value; }
  void vDateHote(CXHorodatage& date) const override { date = host_date_; }
  void vDefinitDateHote(const CXHorodatage& date) override { host_date_ = date; }

  bool vbSauve(CXTamponOctets& image) override;
  bool vbCharge(const CXTamponOctets& image, CXError* error) override;

 protected:
  // The resource rows, for the period lookup.
  virtual ResourceColours* vpclModelePlanning() { return nullptr; }
  // Whether positions on the time axis are integers, and the conversions that then apply.
  virtual bool vbPositionsEntieres() const { return false; }
  virtual void vEntierVersDate(int32_t /*position*/, CXHorodatage& /*date*/) const {}
  virtual int32_t vnDateVersEntier(const CXHorodatage& /*date*/) const { return 0; }
  // Whether the resource works on that day.
  virtual bool vbDateAutoriseeRessource(const CXHorodatage& /*day*/, int32_t /*resource*/) const { return true; }
  // The index of the entry's resource, or -1.
  virtual int32_t vnIndiceRessourceDonnees(const IDonneesRendezVous& /*entry*/) const { return -1; }
  // The resource's default hours, and its hours on a day. A model always has default hours to fall back on.
  virtual const CHorairesJour& vpHorairesRessource(int32_t resource) const;
  virtual const CHorairesJour& vpHorairesJour(int32_t resource, const CXHorodatage& day) const;

  // The step that vDefinitPas stores for at least one minute, when positions are dates.
  virtual int32_t RoundStep(int32_t minutes) const;
  // Where the period before (-1) or after (1) the displayed one starts.
  virtual CXHorodatage AdjacentPeriod(int direction) const;
  // Called when the entry has just been stored last, and these two when the store has just shrunk, before any listener
  // can look at it again.
  virtual void OnEntryAdded(IDonneesRendezVous& /*entry*/) {}
  virtual void OnEntryRemoved(IDonneesRendezVous& /*entry*/) {}
  virtual void OnAllEntriesRemoved() {}

  // The days, 0 or fewer, from `date` to the start of its week.
  int64_t DaysToWeekStart(const CXHorodatage& date) const;
  // Derives the displayed month from the anchor, and notifies.
  void UpdateDisplayedMonth();
  CXHorodatage DisplayedMonthOf(CXHorodatage anchor) const;

  CDiffuseurAgenda listeners_;
  EntryList entries_;
  CHorairesSemaine working_hours_;
  AgendaSettings settings_;
  // The first displayed date of the day and week views.
  CXHorodatage anchor_;

 private:
  bool IsPosition(const CXValeur& value) const;
  // ListUpTo until `entries` holds `most`; false when it had one more to add. It may throw std::bad_alloc.
  bool ListWhole(const char16_t* resource, const CXHorodatage& from, const CXHorodatage& to, EntryList& entries,
                 uint32_t options, int32_t most);
  // vDecoupeParJour, which adds no piece once `entries` holds `most`; false when it had one more to add.
  bool SplitByDay(IDonneesRendezVous& entry, EntryList& pieces, const CXHorodatage* from, const CXHorodatage* to,
                  int32_t most);
  bool IsInWorkingHours(const CXHorodatage& moment, MomentKind kind, int32_t resource) const;
  void ChangeView(AgendaMode mode, int32_t days);
  // The anchor that a date becomes, and what is shown from an anchor and its displayed month.
  CXHorodatage AnchorFor(CXHorodatage date) const;
  void FirstDateShown(const CXHorodatage& anchor, const CXHorodatage& month, CXHorodatage& date) const;
  void RangeShown(const CXHorodatage& anchor, const CXHorodatage& month, CXHorodatage& start, CXHorodatage& end,
                  AgendaMode mode, int32_t days) const;

  Ref<IFournisseurSelection> selection_;
  CXHorodatageTexte displayed_month_;
  CListePeriodes periods_;
  CXHorodatage host_date_;
};

// vListeOccurrences as this module's functions list, which may also take listing::kOccurrencesInPeriodOnly.
inline bool ListForPeriod(IModeleAgenda& model, const char16_t* resource, const CXHorodatage& from,
                          const CXHorodatage& to, EntryList& entries, uint32_t options) {
  auto* const own = dynamic_cast<CModeleAgenda*>(&model);
  return own ? own->ListUpTo(resource, from, to, entries, options, listing::kMostEntries)
             : model.vListeOccurrences(resource, from, to, entries, options);
}

}  // namespace kz
