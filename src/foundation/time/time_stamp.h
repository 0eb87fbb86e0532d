#pragma once

#include <compare>
#include <cstdint>

#include "foundation/text/text_view.h"
#include "foundation/time/date_time.h"
#include "foundation/time/duration.h"

namespace kz {

// The instant that the scheduling models store: a date and time, with nanoseconds inside the millisecond. One that has
// no date serves as a time of day.
class CXHorodatage : public CXDateHeure {
 public:
  // The time at which a day ends, 23:59:59.000.
  static constexpr uint32_t kEndOfDay = kMillisecondsPerDay - kMillisecondsPerSecond;

  using CXDateHeure::CXDateHeure;
  constexpr CXHorodatage() = default;
  constexpr explicit CXHorodatage(const CXDateHeure& date, uint32_t nanoseconds = 0)
      : CXDateHeure(date), nanoseconds_(nanoseconds) {}

  // 0 to 999,999.
  constexpr uint32_t Nanoseconds() const { return nanoseconds_; }
  constexpr void SetNanoseconds(uint32_t nanoseconds) { nanoseconds_ = nanoseconds; }

  // These four clear the nanoseconds.
  constexpr void AffecteDateHeure(const CXDateHeure& date) { *this = CXHorodatage(date); }
  // Takes the other's time of day and keeps the date.
  constexpr void AffecteHeure(const CXDateHeure& other) {
    SetTimeOfDay(other.TimeOfDay());
    nanoseconds_ = 0;
  }
  constexpr void Efface() { *this = CXHorodatage(); }
  constexpr void EffaceHeure() { AffecteHeure({}); }

  // Whether a date or a time is set; nanoseconds alone do not count.
  constexpr bool bEstRenseignee() const { return PackedDate() != 0 || TimeOfDay() != 0; }
  constexpr bool bEstVide() const { return !bEstRenseignee() && nanoseconds_ == 0; }

  // -1, 0 or 1.
  constexpr int nCompare(const CXHorodatage& other) const { return (*this > other) - (*this < other); }
  constexpr bool bMemeJour(const CXDateHeure& other) const { return PackedDate() == other.PackedDate(); }
  // Whether the date is the other's or a later one.
  constexpr bool bJourApresOuEgal(const CXDateHeure& other) const { return PackedDate() >= other.PackedDate(); }
  // Whether `end` lies on this day, or at the midnight that closes it.
  bool bFinitLeMemeJour(const CXDateHeure& end) const;

  // Turns midnight into the end of the day before; answers false at any other time.
  bool bMinuitVersVeille();
  // Turns the last second of a day into the following midnight; answers false at any other time.
  bool bFinDeJourVersLendemain();
  // Keeps the nanoseconds.
  constexpr void FixeFinDeJour() { SetTimeOfDay(kEndOfDay); }

  // The day number, 0 when the date is missing or not valid.
  int nNumeroJour() const;

  // The time of day in hours, milliseconds left out.
  double dHeures() const;
  // These three replace the time of day; a part that is out of range stays 0. 24 hours is the end of the day.
  void AffecteHeures(double hours);
  bool AffecteMillisecondes(int64_t milliseconds);
  void AffecteMicrosecondes(int64_t microseconds);
  // The time of day in microseconds.
  int64_t nMicrosecondes() const;

  bool bAjouteDuree(const CXDuree& duration);

  // The wide forms of bLitDate, bLitHeure and nDepuisTexte. They keep the nanoseconds.
  bool bLitDateTexte(TextView text);
  bool bLitHeureTexte(TextView text);
  int nLitTexte(TextView text);
  // Reads a date and, if it is good, clears the time.
  bool bAffecteDateTexte(TextView text);
  // For texts known to be well formed. Digits missing at the end read as 0.
  void LitDateSansControle(TextView text);
  void LitHeureSansControle(TextView text);

  friend constexpr auto operator<=>(const CXHorodatage&, const CXHorodatage&) = default;

 private:
  uint32_t nanoseconds_ = 0;
};

// The time from `start` to `end`. Its milliseconds are 0 when either date is not valid.
CXDuree operator-(const CXHorodatage& end, const CXHorodatage& start);

}  // namespace kz
