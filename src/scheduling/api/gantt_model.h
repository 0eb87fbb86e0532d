#pragma once

#include <cstdint>
#include <memory>

#include "component/object/object_interfaces.h"
#include "component/object/vm_context.h"
#include "foundation/archive/byte_block.h"
#include "foundation/core/ref.h"
#include "foundation/text/string.h"
#include "foundation/time/time_stamp.h"
#include "scheduling/api/working_time.h"

namespace kz {

class CDonneesLienGantt;
class CParcoursLiensGantt;
class CXError;
class CXValeur;
class IDonneesRendezVous;
class IModeleAgenda;

// How a link constrains the task that it leads to.
enum class LinkKind : int32_t {
  kFinishToStart = 0,
  kStartToStart = 1,
  kFinishToFinish = 2,
  kStartToFinish = 3,
};
inline constexpr int32_t kLinkKinds = 4;

// Change codes of IEcouteurAgenda::vSurTacheGantt.
namespace task_change {
inline constexpr int32_t kNumber = 700;
inline constexpr int32_t kText = 701;
inline constexpr int32_t kDuration = 703;
inline constexpr int32_t kRow = 704;
inline constexpr int32_t kMilestone = 705;
inline constexpr int32_t kFlag = 706;
inline constexpr int32_t kColour = 707;
}  // namespace task_change

// What a link walk tells of each link that leads to a task from a stored task.
class IVisiteurLienGantt {
 public:
  virtual void vVisite(IDonneesRendezVous& successor, IDonneesRendezVous& predecessor, int32_t kind) = 0;

 protected:
  ~IVisiteurLienGantt() = default;
};

// A TâcheGantt value, as a Gantt model takes it.
class ITacheGantt : public virtual Counted {
 public:
  virtual int nGenre() const { return 1; }
  virtual IDonneesRendezVous& Donnees() = 0;
  virtual IDonneesRendezVous& DonneesBis() = 0;
  // Copies the task's record into `target`. The model is not read.
  virtual void CopieVers(IModeleAgenda* model, IDonneesRendezVous& target) = 0;
};

// A LienGantt value, as a Gantt model takes it.
class ILienGantt : public virtual Counted {
 public:
  virtual int nGenre() const { return 1; }
  virtual CDonneesLienGantt& Donnees() = 0;
};

// The tasks, the links and the working time of a Gantt chart. It is another face of an IModeleAgenda, and shares its
// count; its tasks are that model's entries, and its rows the planning's rows.
//
// A task is known by its id, its UID, which compares exactly. Links name their tasks by id only: a link may name a task
// that does not exist, and removing a task leaves its links. Planning listeners hear vSurRecalcul after a
// recalculation, vSurLiens when links were added or changed, vSurLiensSupprimes, vSurIndisponibilite and
// vSurHorairesLigne. An error object may be null.
class IModeleGantt : public virtual Counted {
 public:
  virtual int vnGenre() const { return 17; }
  // The image holds the Gantt option alone. Loading notifies nobody, and a refused image changes nothing.
  virtual bool vbSauveGantt(CXTamponOctets& image, uint32_t unused) = 0;
  virtual bool vbChargeGantt(const CXTamponOctets& image, CXError* error) = 0;

  // Each stores a copy of the task, once it has passed the checks of vbVerifieTache and also stands on a row; flag
  // kSkipTaskChecks skips them. The first two answer the index, and the third the number, or -1.
  virtual int32_t vnAjouteTacheValeurs(int32_t row, const CXChaine& id, const CXChaine& title, const CXValeur& start,
                                       const CXValeur& duration, uint32_t flags, CXError* error) = 0;
  virtual int32_t vnAjouteTache(ITacheGantt& task, uint32_t flags, CXError* error) = 0;
  virtual int32_t vnAjouteTacheObjet(const CXValeur& value, int32_t row, uint32_t flags, CXError* error) = 0;
  // Orders the tasks so that each follows those that its links come from, stores them in that order, and moves each
  // one by its incoming links. False for one task or none, and on failure, which changes nothing.
  virtual bool vbRecalcule(CXError* error) = 0;
  virtual bool vbParcourtLiens(IVisiteurLienGantt& visitor, CXError* error) = 0;

  // The option means nothing to the model.
  virtual int32_t vnOptionGantt() const = 0;
  virtual void vDefinitOptionGantt(int32_t value) = 0;
  // A walker over the stored tasks, or null when two of them share an id.
  virtual std::unique_ptr<CParcoursLiensGantt> vpclParcoursLiens(CXError* error) = 0;
  // A new TâcheGantt that shows the first task with that id, or null.
  virtual Ref<IValeurObjetVM> vpclTache(const CXChaine& id, CXError* error) = 0;
  virtual ICalculateurTempsTravail& vpiCalculateur() = 0;
  // Weekday 0 is Sunday; another number is ignored. The last working weekday cannot be cleared.
  virtual void vDefinitJourOuvre(int32_t weekday, bool working, CXError* error) = 0;
  // Accepts a task on a row that does not exist yet.
  virtual bool vbVerifieTache(const IDonneesRendezVous& task, CXError* error) = 0;
  virtual Ref<IModeleAgenda> vpiModele() = 0;
  virtual void vSupprimeTache(const CXChaine& id, CXError* error) = 0;
  // Adds the task, and a finish-to-start link from the predecessor when one is given. Errors are dropped.
  virtual void vAjouteTacheEtLien(int32_t row, const CXChaine& id, const CXChaine& title, const CXHorodatage& start,
                                  int64_t duration, uint32_t unused, const CXChaine& predecessor) = 0;
  virtual bool vbAjouteLienFinDebut(const CXChaine& first, const CXChaine& second, CXError* error) = 0;
  // Whether some link leads to the task.
  virtual bool vbALiens(const CXChaine& id) const = 0;
  // Removes the links that lead to the task.
  virtual void vnSupprimeLiensTache(const CXChaine& id) = 0;
  // Answers -1 when there is no such link.
  virtual int32_t vnSupprimeLien(const CXChaine& first, const CXChaine& second) = 0;
  virtual void vSignaleLiens(const CXChaine& id) = 0;
  // Arrays of new LienGantt values that share the model's links; null when the VM refuses.
  virtual Ref<ITableauVM> vpclListeLiens(const CallContext* context, CXError* error) = 0;
  virtual Ref<ITableauVM> vpclListeLiensTache(const CXChaine& id, const CallContext* context, CXError* error) = 0;
  virtual Ref<IValeurObjetVM> vpclLien(const CXChaine& first, const CXChaine& second) = 0;
  virtual int32_t vnNombreLiens() const = 0;
  // Null outside the links.
  virtual CDonneesLienGantt* vpLien(int32_t index) const = 0;
  // Stores that very link, unchecked and untold; -1 for null.
  virtual int32_t vnInsereLien(CDonneesLienGantt* link) = 0;
  virtual bool vbJourOuvre(int32_t weekday) const = 0;
  // An existing link keeps its kind.
  virtual bool vbAjouteLien(const CXChaine& first, const CXChaine& second, int32_t kind, CXError* error) = 0;

  // The working time of a row. A row that does not exist has none of its own, and setting it does nothing.
  virtual void vDefinitIndisponibilite(int32_t row, const CXHorodatage& from, const CXHorodatage& to) = 0;
  virtual bool vbIndisponible(int32_t row, const CXHorodatage& moment) const = 0;
  virtual void vDefinitHorairesLigne(int32_t row, TextView start, TextView end, TextView second_start,
                                     TextView second_end) = 0;
  virtual bool vbPauseRessource(int32_t row, CXHorodatage& first_end, CXHorodatage& second_start) const = 0;
  virtual void vBornesJourRessource(int32_t row, CXHorodatage& start, CXHorodatage& end) const = 0;
  virtual void vVideIndisponibilites() = 0;
  // The working hours of the row on that day, the end cut by an absence that starts that day, or the start pushed back
  // by one that ends that day.
  virtual void vHorairesJourFinCoupee(int32_t row, const CXHorodatage& day, CXHorodatage& start,
                                      CXHorodatage& end) const = 0;
  virtual void vHorairesJourDebutRepousse(int32_t row, const CXHorodatage& day, CXHorodatage& start,
                                          CXHorodatage& end) const = 0;

  // What a bound link needs of its model: the links are sorted by their ids, so a change of ids sorts them again.
  virtual void SortLinks() = 0;
};

// The flag of vnAjouteTache and vnAjouteTacheValeurs that skips the checks of the task.
inline constexpr uint32_t kSkipTaskChecks = 0x40;

}  // namespace kz
