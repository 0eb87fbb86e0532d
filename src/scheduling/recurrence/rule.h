#pragma once

#include <cstdint>
#include <optional>

#include "foundation/time/time_stamp_text.h"
#include "scheduling/api/repetition.h"
#include "scheduling/recurrence/pattern.h"

namespace kz {

// Whether an entry repeats, how, and until when. Its record and the Répétition values taken from it share it.
class CRegleRepetition final : public Counted {
 public:
  void Copie(const CRegleRepetition& source) { *this = source; }
  void Efface() { *this = CRegleRepetition(); }
  // Whether a copy of the other would be this.
  bool SameContent(const CRegleRepetition& other) const;

  // Parses the five texts. The second also makes this a pattern rule. A failure changes nothing.
  bool bAnalyseMotif(CXError* error);
  bool bDefinitMotif(CXError* error);
  // Null until the texts have been parsed.
  const CMotifHoraire* Pattern() const { return pattern_ ? &*pattern_ : nullptr; }
  bool IsActivePattern() const { return active && kind == RecurrenceKind::kPattern; }
  // What ends the series. Anything but kByCount and kByDate means that nothing does.
  RecurrenceEnd ResolvedEnd() const;

  // Both move `moment` strictly forward: to the next match of the pattern, and by one step of the rule's kind. A month
  // step cuts the day to the length of the month, and the day stays cut.
  bool bEcheanceMotifSuivante(CXHorodatage& moment) const;
  bool bPasSuivant(CXHorodatage& moment) const;

  // The first occurrence that is later than `series_start` and not before `after`, if the series has an occurrence
  // number `index`. Number 0 is the series' first, and may be `series_start` itself when the pattern matches it.
  bool bOccurrenceSuivante(const CXHorodatage& series_start, const CXHorodatage& after, int32_t index,
                           CXHorodatage& occurrence) const;
  // Whether an occurrence starts from `from` on and before `to`.
  bool bOccurrenceEntre(const CXHorodatage& series_start, const CXHorodatage& from, const CXHorodatage& to) const;

  // A field added here belongs in SameContent too, or the copies made for display keep a rule that is out of date.
  bool active = false;
  RecurrenceKind kind = RecurrenceKind::kDaily;
  int32_t number = 1;
  RecurrenceEnd end_mode = RecurrenceEnd::kFromData;
  CXHorodatageTexte until;
  int32_t count = 0;

  // The pattern, which takes effect when it is parsed.
  CXChaine month_days;
  CXChaine weekdays;
  CXChaine months;
  CXChaine hours;
  CXChaine minutes;
  bool either_day = true;

 private:
  bool HasTimedPattern() const { return kind == RecurrenceKind::kPattern && pattern_ && !pattern_->IsDateOnly(); }
  bool Matches(const CXHorodatage& moment) const;
  // Moves `moment` to the first match at or after it.
  bool FindMatch(CXHorodatage& moment) const;
  bool StepPast(const CXHorodatage& series_start, const CXHorodatage& after, CXHorodatage& occurrence) const;

  std::optional<CMotifHoraire> pattern_;
};

}  // namespace kz
