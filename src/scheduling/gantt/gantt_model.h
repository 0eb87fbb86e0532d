#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "scheduling/api/gantt_model.h"
#include "scheduling/gantt/link.h"
#include "scheduling/gantt/link_walk.h"
#include "scheduling/gantt/task_index.h"
#include "scheduling/planning/planning_model.h"

namespace kz {

// The model of a Gantt chart: a planning whose entries are tasks and whose rows are the chart's rows, with links
// between tasks, a working week and the working-time arithmetic that turns durations into dates. Its bodies lie in one
// file for each topic: the tasks and links, the recalculation, the working time and the saved image.
class CModeleGantt final : public CModelePlanning, public IModeleGantt, public ICalculateurTempsTravail {
 public:
  CModeleGantt();

  Ref<IModeleGantt> vpiGantt() override { return this; }
  Ref<IModeleAgenda> vpiModele() override { return CModelePlanning::vpiModele(); }
  ICalculateurTempsTravail* vpiContexteDates() override { return this; }
  ICalculateurTempsTravail& vpiCalculateur() override { return *this; }

  // What the agenda and planning faces answer otherwise.
  bool vbJourneeEntiereVisible() const override { return true; }
  bool vbDefinitHorairesTravail(const char16_t* start, const char16_t* end) override;

  // The saved image.
  bool vbSauveGantt(CXTamponOctets& image, uint32_t unused) override;
  bool vbChargeGantt(const CXTamponOctets& image, CXError* error) override;

  // Tasks.
  int32_t vnAjouteTacheValeurs(int32_t row, const CXChaine& id, const CXChaine& title, const CXValeur& start,
                               const CXValeur& duration, uint32_t flags, CXError* error) override;
  int32_t vnAjouteTache(ITacheGantt& task, uint32_t flags, CXError* error) override;
  int32_t vnAjouteTacheObjet(const CXValeur& value, int32_t row, uint32_t flags, CXError* error) override;
  void vAjouteTacheEtLien(int32_t row, const CXChaine& id, const CXChaine& title, const CXHorodatage& start,
                          int64_t duration, uint32_t unused, const CXChaine& predecessor) override;
  Ref<IValeurObjetVM> vpclTache(const CXChaine& id, CXError* error) override;
  void vSupprimeTache(const CXChaine& id, CXError* error) override;
  bool vbVerifieTache(const IDonneesRendezVous& task, CXError* error) override;
  int32_t vnOptionGantt() const override { return option_; }
  void vDefinitOptionGantt(int32_t value) override { option_ = value; }

  // Recalculation and walks.
  bool vbRecalcule(CXError* error) override;
  bool vbParcourtLiens(IVisiteurLienGantt& visitor, CXError* error) override;
  std::unique_ptr<CParcoursLiensGantt> vpclParcoursLiens(CXError* error) override;

  // Links.
  bool vbAjouteLien(const CXChaine& first, const CXChaine& second, int32_t kind, CXError* error) override;
  bool vbAjouteLienFinDebut(const CXChaine& first, const CXChaine& second, CXError* error) override;
  bool vbALiens(const CXChaine& id) const override { return !links_.LeadingTo(id).empty(); }
  void vnSupprimeLiensTache(const CXChaine& id) override;
  int32_t vnSupprimeLien(const CXChaine& first, const CXChaine& second) override;
  void vSignaleLiens(const CXChaine& id) override;
  Ref<ITableauVM> vpclListeLiens(const CallContext* context, CXError* error) override;
  Ref<ITableauVM> vpclListeLiensTache(const CXChaine& id, const CallContext* context, CXError* error) override;
  Ref<IValeurObjetVM> vpclLien(const CXChaine& first, const CXChaine& second) override;
  int32_t vnNombreLiens() const override { return links_.size(); }
  CDonneesLienGantt* vpLien(int32_t index) const override { return links_.At(index); }
  int32_t vnInsereLien(CDonneesLienGantt* link) override;
  void SortLinks() override { links_.Sort(); }

  // The working week and the working time of rows.
  void vDefinitJourOuvre(int32_t weekday, bool working, CXError* error) override;
  bool vbJourOuvre(int32_t weekday) const override;
  void vDefinitIndisponibilite(int32_t row, const CXHorodatage& from, const CXHorodatage& to) override;
  bool vbIndisponible(int32_t row, const CXHorodatage& moment) const override;
  void vDefinitHorairesLigne(int32_t row, TextView start, TextView end, TextView second_start,
                             TextView second_end) override;
  bool vbPauseRessource(int32_t row, CXHorodatage& first_end, CXHorodatage& second_start) const override;
  void vBornesJourRessource(int32_t row, CXHorodatage& start, CXHorodatage& end) const override;
  void vVideIndisponibilites() override;
  void vHorairesJourFinCoupee(int32_t row, const CXHorodatage& day, CXHorodatage& start,
                              CXHorodatage& end) const override;
  void vHorairesJourDebutRepousse(int32_t row, const CXHorodatage& day, CXHorodatage& start,
                                  CXHorodatage& end) const override;

  // The calculator. Durations in working hours and fractions of working days are walked through the working time of
  // the row: its working days, each day's own hours, less its absences. Whole working days count days.
  void vCalculeFin(const CXHorodatage& start, int64_t milliseconds, DurationUnit unit, int32_t row,
                   CXHorodatage& end) override;
  void vCalculeDuree(const CXHorodatage& start, const CXHorodatage& end, DurationUnit unit, int32_t row,
                     int64_t& milliseconds) override;
  void vAjusteSurTempsTravail(int32_t row, CXHorodatage& moment) override;

 protected:
  bool vbDateAutoriseeRessource(const CXHorodatage& day, int32_t row) const override;
  bool vbPlageAvecJourFinal() const override { return true; }
  bool vbPlageDepuisHeureVisible() const override { return !vbHorairesTravailActifs(); }
  void OnEntryAdded(IDonneesRendezVous& entry) override;
  void OnEntryRemoved(IDonneesRendezVous& entry) override;
  void OnAllEntriesRemoved() override;

 private:
  // A stretch of working time within a day, in milliseconds from its midnight; the end is not in it.
  struct Span {
    uint32_t from;
    uint32_t to;
  };
  using Spans = std::vector<Span>;

  // How many days in a row may have no working time before a walk gives up.
  static constexpr int kMostDaysWithoutWork = 2001;

  // Validation that stops at the rows as vbVerifieTache does, or that also wants the task's row to exist.
  enum class Check { kAnyRow = 1, kExistingRow = 2 };
  bool CheckTask(const IDonneesRendezVous& task, Check check, CXError* error);
  int32_t StoreChecked(IDonneesRendezVous& task, uint32_t flags, CXError* error);
  // The other stored task with the task's id, if any.
  IDonneesRendezVous* OtherWithId(const IDonneesRendezVous& task);
  Ref<ITableauVM> ListLinks(std::span<const Ref<CDonneesLienGantt>> links, const CallContext* context, CXError* error);

  // The order of the tasks, each after those that its links come from; nothing when the links form a cycle.
  std::optional<std::vector<int32_t>> OrderOfTasks(const CParcoursLiensGantt& walk) const;

  CLigneRessource* Row(int32_t row) const { return vpRessource(row); }
  // The working time of the row on the day of `day`.
  void WorkingSpans(int32_t row, const CXHorodatage& day, Spans& spans) const;
  // The first working moment at or after `moment`, or nothing.
  std::optional<CXHorodatage> FirstWorkingMoment(int32_t row, const CXHorodatage& moment) const;
  // The moment at which that much working time from `start` is used up.
  CXHorodatage WalkWorkingTime(int32_t row, const CXHorodatage& start, int64_t milliseconds) const;
  // The working time between two moments.
  int64_t WorkingTimeBetween(int32_t row, const CXHorodatage& start, const CXHorodatage& end) const;
  // Whole working days, which skip the days on which the row does not work.
  CXHorodatage AddWorkingDays(int32_t row, const CXHorodatage& start, int64_t milliseconds) const;

  GanttLinks links_;
  TaskIndex task_index_{entries_};
  int32_t option_ = 1;
  // Index 0 is Sunday.
  std::array<bool, 7> working_week_{false, true, true, true, true, true, false};
};

}  // namespace kz
