#pragma once

#include <cstdint>

#include "foundation/containers/array.h"
#include "foundation/core/ref.h"
#include "foundation/text/string.h"
#include "foundation/text/text_record.h"
#include "foundation/time/time_stamp.h"
#include "scheduling/api/working_time.h"

namespace kz {

class CRegleRepetition;

// The control chooses the colour.
inline constexpr uint32_t kDefaultEntryColour = 0xFF000001;

// Options of IModeleAgenda::vListeOccurrences. An entry's overlap test reads kStoredDates and kComputedEnd.
namespace listing {

// After each entry, the occurrences of its recurrence, from the start of the series.
inline constexpr uint32_t kOccurrences = 0x01;
// An entry that covers several days gives one piece a day.
inline constexpr uint32_t kSplitByDay = 0x02;
// The overlap is tested on the stored dates. An entry whose pattern does not match its own start is still tested on
// its effective span, and listed as an occurrence that has that span.
inline constexpr uint32_t kStoredDates = 0x04;
// With kSplitByDay, these keep the all-day entries, or the others, in one piece.
inline constexpr uint32_t kKeepAllDayWhole = 0x08;
inline constexpr uint32_t kKeepTimedWhole = 0x10;
// With kStoredDates, the end is the effective one.
inline constexpr uint32_t kComputedEnd = 0x20;
// An entry outside the period is listed too when its series has an occurrence inside.
inline constexpr uint32_t kSeriesInPeriod = 0x40;
// The most entries that one listing may append. One line of a calendar can repeat every minute for ever, and a
// listing past this would exhaust memory; a daily series over all the years that a date can take stays below.
inline constexpr int32_t kMostEntries = 1 << 22;

}  // namespace listing

// The plain data of an appointment, a timeline event or a Gantt task, beside its dates.
struct EntryFields {
  CXChaine title;
  uint32_t colour = kDefaultEntryColour;
  CXChaine comment;
  CXChaine organizer;
  CXChaine attendees;  // One a line: an address, or a name, a tab and an address.
  CXChaine location;
  CXChaine categories;
  CXChaine description;
  CXChaine uid;  // Read and changed through the record's UID and SetUID.
  int32_t priority = 0;
  Ref<const CXFicheTextes> attached_value;  // Shared by copies; null stands for an empty one.
  CXChaine auxiliary_text;
  CXChaine resource;  // A name, a row number or a text with a marked value.
  bool all_day = false;

  // Tasks only.
  int32_t task_number = 0;
  CXChaine task_text;
  int64_t duration = 0;  // In milliseconds, whatever the unit.
  DurationUnit duration_unit = DurationUnit::kNone;
  bool milestone = false;
  bool task_flag = false;
  uint32_t task_colour = kDefaultEntryColour;
};

// The record of one scheduled entry, shared by a model and the items that show it. Changing it notifies nobody.
//
// Its dates are its own. The rest of its content, Fields, is shared with the records that copied it until one of them
// changes it, so that an occurrence costs little more than its dates. A reference that Fields gives lasts until this
// record changes its fields or dies.
//
// A calculator, where one is taken, may be null: a duration in working time is then plain milliseconds.
class IDonneesRendezVous : public Counted {
 public:
  CXHorodatage start;
  CXHorodatage end;

  const EntryFields& Fields() const { return *fields_; }
  EntryFields& EditFields() {
    if (fields_->ReferenceCount() > 1) fields_ = MakeRef<SharedFields>(*fields_);
    return *fields_;
  }

  // A plain record with this content and an identifier of its own.
  virtual Ref<IDonneesRendezVous> pclClone() const = 0;
  // Whether this is a computed occurrence, or a piece cut for one day; `parent`, when given, gets what it was made
  // from.
  virtual bool bGetOccurrenceDe(IDonneesRendezVous** parent) const = 0;
  virtual bool bGetPortionDe(IDonneesRendezVous** parent) const = 0;
  virtual void SetRessourceNumero(int32_t number) = 0;
  // Takes the other's content. The rule object, the end floor and a plain record's identifier stay.
  virtual void Copie(const IDonneesRendezVous& source) = 0;

  // Unique in the process, except that an occurrence or a piece shows its parent's.
  virtual int32_t Identifier() const = 0;
  // The identifier exchanged in iCalendar, which is also a task's id.
  virtual const CXChaine& UID() const = 0;
  virtual void SetUID(const CXChaine& uid) = 0;
  // From now on, a change of this record's UID advances WatchedUIDChanges(), so that an index can tell it is stale.
  virtual void WatchUID() = 0;
  // The rule, which a change through it changes for this record alone.
  virtual CRegleRepetition& Rule() const = 0;
  // The same for reading, which an occurrence answers without a rule of its own.
  virtual const CRegleRepetition& RuleView() const = 0;
  // A rule with the content that RuleView has now, which nobody changes, for the copies of this record to share.
  virtual Ref<CRegleRepetition> RuleSnapshot() const = 0;

  void SetTitre(const CXChaine& text) { EditFields().title = text; }
  void SetCouleur(uint32_t value) { EditFields().colour = value; }
  void SetDebut(const CXHorodatage& moment) { start = moment; }
  void SetFin(const CXHorodatage& moment) { end = moment; }
  void SetDates(const CXHorodatage& new_start, const CXHorodatage& new_end) {
    start = new_start;
    end = new_end;
  }
  void SetDuree(DurationUnit unit, int64_t milliseconds) {
    EntryFields& fields = EditFields();
    fields.duration_unit = unit;
    fields.duration = milliseconds;
  }
  // Whether the end is computed rather than stored.
  bool bADuree() const { return Fields().duration_unit != DurationUnit::kNone || Fields().milestone; }
  // The stored end; an entry without one ends at its start.
  const CXHorodatage& EndOrStart() const { return end.bEstVide() ? start : end; }
  // Moves `moment` on by the time from the stored start to the stored end.
  void AjouteDureeA(CXHorodatage& moment) const { moment.bAjouteDuree(EndOrStart() - start); }

  // The effective span: the stored dates after the milestone flag, the duration, the end floor, the first match of a
  // pattern and the all-day flag. For a piece, read the stored dates instead.
  virtual void CalculeEtendue(CXHorodatage& span_start, CXHorodatage& span_end,
                              ICalculateurTempsTravail* calculator) const = 0;
  virtual CXHorodatage pGetDebutEffectif() const = 0;
  virtual CXHorodatage pGetFinEffective(ICalculateurTempsTravail* calculator) const = 0;
  // Whether the entry meets the period, both ends included.
  virtual bool bChevauche(const CXHorodatage& from, const CXHorodatage& to, uint32_t options,
                          ICalculateurTempsTravail* calculator) const = 0;
  // Whether the effective span covers more than one day.
  virtual bool bSurPlusieursJours(ICalculateurTempsTravail* calculator) const = 0;

  // Whether this is a plain record that repeats by a pattern of which its own start is no match.
  virtual bool bDebutHorsRegle() const = 0;
  // Occurrence number `index`, from 1, which follows `previous` (null: the entry itself) and starts from `after` on and
  // before `limit`. Null when there is none.
  virtual Ref<IDonneesRendezVous> pclOccurrenceSuivante(const IDonneesRendezVous* previous, const CXHorodatage& after,
                                                        const CXHorodatage& limit, int32_t index) = 0;
  // The same without a new record: moves `occurrence` to the one that follows it.
  virtual bool AdvanceOccurrence(IDonneesRendezVous& occurrence, const CXHorodatage& after, const CXHorodatage& limit,
                                 int32_t index) const = 0;
  // Whether the series has an occurrence that starts from `from` on and before `to`.
  virtual bool bAOccurrenceEntre(const CXHorodatage& from, const CXHorodatage& to) const = 0;

  // The resource as a row number: 0 when empty, -1 when it does not start with a digit.
  virtual int32_t nGetRessourceNumero() const = 0;
  // Compares the marked values, or else the texts, ignoring case and accents.
  virtual bool bMemeRessource(TextView other) const = 0;

  // An end computed from a duration is never before the end floor. The first raises the floor, the second removes it.
  virtual void RepousseFinMinimale(const CXHorodatage& moment) = 0;
  virtual void EffaceFinMinimale() = 0;

 protected:
  IDonneesRendezVous() : fields_(MakeRef<SharedFields>()) {}
  IDonneesRendezVous(const IDonneesRendezVous&) = delete;
  IDonneesRendezVous& operator=(const IDonneesRendezVous&) = delete;

  // Takes the source's dates and fields.
  void ShareContent(const IDonneesRendezVous& source) {
    start = source.start;
    end = source.end;
    fields_ = source.fields_;
  }

  // Unique in the process; see Identifier.
  int32_t identifier_ = 0;

 private:
  struct SharedFields : Counted, EntryFields {};

  Ref<SharedFields> fields_;
};

using EntryList = CXTableauObjetsRef<IDonneesRendezVous>;

inline void AjouteDonnees(EntryList& list, IDonneesRendezVous& entry) { list.Ajoute(&entry); }

}  // namespace kz
