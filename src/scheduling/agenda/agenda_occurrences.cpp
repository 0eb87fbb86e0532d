#include <algorithm>
#include <new>

#include "scheduling/agenda/agenda_model.h"
#include "scheduling/items/record.h"

namespace kz {
namespace {

// The day comes in by value, so the caller's own moment keeps its hour.
CXHorodatage AtTime(CXHorodatage day, const CXHorodatage& time) {
  day.AffecteHeure(time);
  return day;
}

constexpr CXHorodatage kMidnight;
constexpr CXHorodatage kLastSecond(0, 0, 0, 23, 59, 59);

// The flag that keeps an entry whole depends on its kind: one for all-day entries, another for
// timed ones. Either wins over kSplitByDay.
bool IsSplit(const IDonneesRendezVous& entry, uint32_t options, ICalculateurTempsTravail* calculator) {
  const uint32_t keep_whole = entry.Fields().all_day ? listing::kKeepAllDayWhole : listing::kKeepTimedWhole;
  return (options & listing::kSplitByDay) && !(options & keep_whole) && entry.bSurPlusieursJours(calculator);
}

// The occurrence that stands for an entry whose stored start is no match of its pattern.
Ref<IDonneesRendezVous> FirstOccurrence(IDonneesRendezVous& entry) {
  Ref<IDonneesRendezVous> occurrence = MakeRef<COccurrenceRendezVous>(entry);
  entry.CalculeEtendue(occurrence->start, occurrence->end, nullptr);
  return occurrence;
}

// Each occurrence starts at or after the end of the one before, so they never overlap. False when `entries` already
// held `most` and one more was due.
bool AppendOccurrences(IDonneesRendezVous& entry, const CXHorodatage& from, const CXHorodatage& to, uint32_t options,
                       ICalculateurTempsTravail* calculator, EntryList& entries, int32_t most) {
  // The entry itself counts as occurrence 0, so the search begins at its end and with index 1.
  CXHorodatage cursor = entry.pGetFinEffective(calculator);
  Ref<IDonneesRendezVous> occurrence;
  bool reusable = false;
  for (int32_t index = 1; cursor <= to; ++index) {
    if (reusable) {
      if (!entry.AdvanceOccurrence(*occurrence, cursor, to, index)) return true;
    } else {
      occurrence = entry.pclOccurrenceSuivante(occurrence.get(), cursor, to, index);
      if (!occurrence) return true;
    }
    // An occurrence outside the period is not listed, so nobody else holds it and the next round
    // may move it forward in place. Once listed, it belongs to the list too, and the next round
    // must make a new object or it would change the listed one.
    reusable = (options & listing::kOccurrencesInPeriodOnly) && !occurrence->bChevauche(from, to, options, calculator);
    if (!reusable) {
      if (entries.size() >= most) return false;
      AjouteDonnees(entries, *occurrence);
    }

    const CXHorodatage end = occurrence->pGetFinEffective(calculator);
    // An occurrence that does not end after the cursor would leave it where it is, and the loop
    // would not finish.
    if (end <= cursor) return true;
    cursor = end;
  }
  return true;
}

}  // namespace

bool CModeleAgenda::ListUpTo(const char16_t* resource, const CXHorodatage& from, const CXHorodatage& to,
                             EntryList& entries, uint32_t options, int32_t most_listed) {
  // ListWhole takes its bound as a total size. With 5 entries already in the list and 100 allowed,
  // it stops at 105, and a failure removes only what came after the first 5.
  const int32_t before = entries.size();
  try {
    if (ListWhole(resource, from, to, entries, options, before + most_listed)) return true;
  } catch (const std::bad_alloc&) {
    // Memory ran out before the bound: the listing cannot be held either.
  }
  entries.RetireFin(entries.size() - before);
  return false;
}

bool CModeleAgenda::ListWhole(const char16_t* resource, const CXHorodatage& from, const CXHorodatage& to,
                              EntryList& entries, uint32_t options, int32_t most) {
  ICalculateurTempsTravail* const calculator = vpiContexteDates();
  const auto add = [&](Ref<IDonneesRendezVous> listed) {
    if (entries.size() >= most) return false;
    entries.Ajoute(std::move(listed));
    return true;
  };
  for (const Ref<IDonneesRendezVous>& entry : entries_) {
    if (resource && !entry->bMemeRessource(resource)) continue;
    bool whole = true;
    if (!entry->bChevauche(from, to, options, calculator)) {
      // The entry's own dates miss the period but its series has an occurrence there: the entry
      // itself is listed to stand for the series.
      if ((options & listing::kSeriesInPeriod) && entry->bAOccurrenceEntre(from, to)) whole = add(entry);
    } else if ((options & listing::kStoredDates) && entry->bDebutHorsRegle()) {
      whole = add(FirstOccurrence(*entry));
    } else if (IsSplit(*entry, options, calculator)) {
      whole = SplitByDay(*entry, entries, &from, &to, most);
    } else {
      whole = add(entry);
    }
    // This is apart from the choice above, since a series that began before the period can still
    // have occurrences within it.
    if (whole && (options & listing::kOccurrences) && entry->Rule().active) {
      whole = AppendOccurrences(*entry, from, to, options, calculator, entries, most);
    }
    if (!whole) return false;
  }
  return true;
}

void CModeleAgenda::vDecoupeParJour(IDonneesRendezVous& entry, EntryList& pieces, const CXHorodatage* from,
                                    const CXHorodatage* to) {
  SplitByDay(entry, pieces, from, to, pieces.size() + listing::kMostEntries);
}

bool CModeleAgenda::SplitByDay(IDonneesRendezVous& entry, EntryList& pieces, const CXHorodatage* from,
                               const CXHorodatage* to, int32_t most) {
  CXHorodatage start, end;
  entry.CalculeEtendue(start, end, vpiContexteDates());
  // The end is adjusted before the day comparisons below, which decide how many pieces there are.
  if (vbPasDemiJournee() && end > start) end.bMinuitVersVeille();
  if (!start.IsValid() || !end.IsValid()) return true;

  const auto add = [&](const CXHorodatage& piece_start, const CXHorodatage& piece_end) {
    // A piece outside the period is skipped and still answers true; false is kept for a full list.
    if ((to && *to < piece_start) || (from && *from > piece_end)) return true;
    if (pieces.size() >= most) return false;
    pieces.Ajoute(MakeRef<CPortionRendezVous>(entry));
    pieces.back()->SetDates(piece_start, piece_end);
    return true;
  };
  if (start.bJourApresOuEgal(end)) return add(start, end);

  const int32_t resource = vnIndiceRessourceDonnees(entry);
  const bool visible_hours = vbDecoupeSurHeuresVisibles();
  const bool whole_days = !vbHorairesTravailActifs();
  const auto opening = [&](const CXHorodatage& day) {
    if (whole_days) return AtTime(day, kMidnight);
    return AtTime(day, visible_hours ? settings_.first_visible_hour : vpHorairesJour(resource, day).FirstStart());
  };
  const auto closing = [&](const CXHorodatage& day) {
    return AtTime(day, visible_hours ? settings_.last_visible_hour : vpHorairesJour(resource, day).EndOfDay());
  };

  // The first piece runs to closing time, or to the last second of the day when the entry starts
  // later than that. With closing at 18:00, a start at 09:00 gives 09:00 to 18:00 and a start at
  // 20:00 gives 20:00 to 23:59:59.
  if (!add(start, start <= closing(start) ? closing(start) : AtTime(start, kLastSecond))) return false;

  CXHorodatage day = AtTime(start, kMidnight);
  day.bAjouteJours(1);
  // Days before the period are jumped over instead of being tried one by one. The cut is to
  // midnight, so that the period's first day still gets its full piece.
  if (from && from->IsValid()) day = std::max(day, AtTime(*from, kMidnight));
  for (; !day.bJourApresOuEgal(end); day.bAjouteJours(1)) {
    // Later pieces, the last one included, would start after the period as well.
    if (to && *to < day) return true;
    if (!add(opening(day), whole_days ? AtTime(day, kLastSecond) : closing(day))) return false;
  }

  // The last day runs from opening time to the end. With opening at 08:00, an end at 10:00 gives
  // 08:00 to 10:00, an end at 06:00 gives 00:00 to 06:00, and an end at 00:00 gives no piece.
  if (opening(end) <= end) return add(opening(end), end);
  return AtTime(end, kMidnight) == end || add(AtTime(end, kMidnight), end);
}

void CModeleAgenda::vListeRendezVous(TextView resource, EntryList& entries) const {
  for (const Ref<IDonneesRendezVous>& entry : entries_) {
    if (resource.empty() || entry->bMemeRessource(resource)) entries.Ajoute(entry);
  }
}

// The ends compare as the custom range takes them, so that an entry without an end still counts at its start, and an
// entry without a start, which the range never shows, does not count at all.
bool CModeleAgenda::vbExtremes(IDonneesRendezVous*& first, IDonneesRendezVous*& last) {
  if (entries_.empty()) return false;
  ICalculateurTempsTravail* const calculator = vpiContexteDates();
  first = last = entries_.front().get();
  CXHorodatage last_end;
  bool found = false;
  for (const Ref<IDonneesRendezVous>& entry : entries_) {
    if (!entry->start.bEstRenseignee()) continue;
    const CXHorodatage end = entry->bADuree() ? entry->pGetFinEffective(calculator) : entry->EndOrStart();
    // The first entry with a start replaces the provisional front entry, which may have none. The
    // comparisons below are strict, so among equals the entry stored first is kept.
    if (!std::exchange(found, true)) {
      first = last = entry.get();
      last_end = end;
    }
    if (entry->start < first->start) first = entry.get();
    if (end > last_end) {
      last_end = end;
      last = entry.get();
    }
  }
  return found;
}

}  // namespace kz
