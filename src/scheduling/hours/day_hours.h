#pragma once

#include <optional>

#include "foundation/time/time_stamp_text.h"
#include "scheduling/api/agenda_model.h"

namespace kz {

// Reads hh, hhmm, hhmmss, hhmmssff or hhmmssfff, of which the ninth digit is dropped, into a time without date.
std::optional<CXHorodatage> ParseTimeText(TextView text);

// The hours from one time of day to another. An end within 23:59 counts as 24:00.
double dLongueurPlage(const CXHorodatage& start, const CXHorodatage& end);
// Whether the moment's time of day lies in the range. Only one of its two ends belongs to it, as `kind` says.
bool bDansPlage(const CXHorodatage& moment, const CXHorodatage& start, const CXHorodatage& end, MomentKind kind);

// The working hours of one day: one range, or two with a break between them. Until they are set, the whole day works.
class CHorairesJour {
 public:
  // An empty second start gives one range. Ranges that are out of order or touch are refused, and change nothing.
  bool bDefinit(TextView start, TextView end, TextView second_start, TextView second_end);
  bool bDefinitPlage(const CXHorodatage& start, const CXHorodatage& end);

  double dHeuresParJour() const;
  bool bEnHeuresTravail(const CXHorodatage& moment, MomentKind kind) const;
  // The break, when there is one.
  bool bPause(CXHorodatage& first_end, CXHorodatage& second_start) const;

  bool IsSet() const { return set_; }
  bool HasSecondRange() const { return has_second_range_; }
  const CXHorodatageTexte& FirstStart() const { return first_start_; }
  const CXHorodatageTexte& FirstEnd() const { return first_end_; }
  const CXHorodatageTexte& SecondStart() const { return second_start_; }
  const CXHorodatageTexte& SecondEnd() const { return second_end_; }
  const CXHorodatageTexte& EndOfDay() const { return has_second_range_ ? second_end_ : first_end_; }

 private:
  bool set_ = false;
  CXHorodatageTexte first_start_;
  CXHorodatageTexte first_end_;
  bool has_second_range_ = false;
  CXHorodatageTexte second_start_;
  CXHorodatageTexte second_end_;
};

}  // namespace kz
