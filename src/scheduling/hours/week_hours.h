#pragma once

#include <array>
#include <memory>

#include "scheduling/hours/day_hours.h"

namespace kz {

// The working hours of a week: default ones, and those of the weekdays that have their own. Weekday 0 is Sunday.
class CHorairesSemaine {
 public:
  static constexpr int kWeekdays = 7;

  // The default entry, set or not.
  CHorairesJour& Default() { return default_; }
  const CHorairesJour& Default() const { return default_; }
  // Null while the default entry is not set.
  const CHorairesJour* pGetDefaut() const { return default_.IsSet() ? &default_ : nullptr; }
  // Null when the weekday has no entry of its own.
  const CHorairesJour* pGetJour(int weekday) const;
  // The entry of a weekday from 0 to 6, made when it is missing.
  CHorairesJour& pDonneJour(int weekday);
  // Defines a weekday, or the default entry for kDefaultWeekday. A refusal changes nothing.
  bool bDefinitJour(int weekday, TextView start, TextView end, TextView second_start, TextView second_end);
  // The entry of the date's weekday, else the default one; null when neither is there.
  const CHorairesJour* pPourDate(const CXDateHeure& date) const;

 private:
  CHorairesJour default_;
  std::array<std::unique_ptr<CHorairesJour>, kWeekdays> weekdays_;
};

}  // namespace kz
