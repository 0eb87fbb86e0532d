/*
 * Builds day boundaries, hour counts, durations and text reading on the base date and time. The
 * base setters do not touch the nanoseconds, so the methods that set the time from a count call
 * EffaceHeure first and then fill in the parts from zero. Adding or subtracting durations has to
 * carry between the milliseconds and the nanoseconds.
 */
#include "foundation/time/time_stamp.h"

#include <algorithm>
#include <cmath>

#include "foundation/time/digit_text.h"

namespace kz {
namespace {

constexpr int kHoursPerDay = 24;
constexpr int kSecondsPerHour = 3600;
// Hours made from a whole second do not multiply back to it exactly, and must not be floored to the second before.
constexpr double kWholeSecondTolerance = 0.001;

}  // namespace

bool CXHorodatage::bFinitLeMemeJour(const CXDateHeure& end) const {
  if (bMemeJour(end)) return true;
  // Moves a copy, so this stamp stays put. For a stamp on 5 March, an end at 00:00 on 6 March
  // counts, but one at 00:01 does not.
  CXDateHeure next_day = *this;
  return end.TimeOfDay() == 0 && next_day.bAjouteJours(1) && next_day.PackedDate() == end.PackedDate();
}

bool CXHorodatage::bMinuitVersVeille() {
  if (TimeOfDay() != 0) return false;
  // The answer is ignored: a stamp without a date keeps none and still gets the end-of-day time.
  bAjouteJours(-1);
  FixeFinDeJour();
  return true;
}

bool CXHorodatage::bFinDeJourVersLendemain() {
  // Taking off the milliseconds lets any time from 23:59:59.000 to 23:59:59.999 match.
  if (TimeOfDay() - Millisecond() != kEndOfDay) return false;
  bAjouteJours(1);
  EffaceHeure();
  return true;
}

int CXHorodatage::nNumeroJour() const { return kz::nNumeroJour(Day(), Month(), Year()); }

double CXHorodatage::dHeures() const { return Hour() + Minute() / 60.0 + Second() / double{kSecondsPerHour}; }

void CXHorodatage::AffecteHeures(double hours) {
  EffaceHeure();
  if (!std::isfinite(hours)) return;
  double whole_hours = std::floor(hours);
  int seconds = static_cast<int>((hours - whole_hours) * kSecondsPerHour + kWholeSecondTolerance);
  // The tolerance can round up to a full hour: 7.9999999 hours leaves 3599.99964 seconds, which
  // becomes 3600 and so 08:00:00.
  if (seconds == kSecondsPerHour) {
    seconds = 0;
    ++whole_hours;
  }
  if (whole_hours == kHoursPerDay) return FixeFinDeJour();
  // The range is tested before the cast, since a double too large for int has no defined
  // conversion. The minutes are set regardless, so 25.5 hours gives 00:30.
  if (whole_hours > 0 && whole_hours < kHoursPerDay) bFixeHeure(static_cast<int>(whole_hours));
  bFixeMinute(seconds / 60);
  bFixeSeconde(seconds % 60);
}

bool CXHorodatage::AffecteMillisecondes(int64_t milliseconds) {
  EffaceHeure();
  // Clamping before the narrowing keeps a huge count from wrapping round to a valid hour.
  bFixeHeure(static_cast<int>(std::clamp<int64_t>(milliseconds / kMillisecondsPerHour, 0, kHoursPerDay)));
  bFixeMinute(static_cast<int>(milliseconds / kMillisecondsPerMinute % 60));
  bFixeSeconde(static_cast<int>(milliseconds / kMillisecondsPerSecond % 60));
  return bFixeMilliseconde(static_cast<int>(milliseconds % kMillisecondsPerSecond));
}

void CXHorodatage::AffecteMicrosecondes(int64_t microseconds) {
  AffecteMillisecondes(microseconds / kMicrosecondsPerMillisecond);
  // A negative remainder would wrap when made unsigned, so the nanoseconds stay at the 0 left by
  // EffaceHeure.
  if (microseconds < 0) return;
  nanoseconds_ = static_cast<uint32_t>(microseconds % kMicrosecondsPerMillisecond) * kNanosecondsPerMicrosecond;
}

int64_t CXHorodatage::nMicrosecondes() const {
  return int64_t{TimeOfDay()} * kMicrosecondsPerMillisecond + nanoseconds_ / kNanosecondsPerMicrosecond;
}

bool CXHorodatage::bAjouteDuree(const CXDuree& duration) {
  const int64_t sum = int64_t{nanoseconds_} + duration.nanoseconds;
  // Rounds the carry down so that the nanoseconds left over are never negative: a sum of -1
  // carries -1 and leaves 999,999.
  const int64_t carry = sum / kNanosecondsPerMillisecond - (sum % kNanosecondsPerMillisecond < 0);
  int64_t milliseconds = 0;
  if (__builtin_add_overflow(duration.milliseconds, carry, &milliseconds)) return false;
  if (!bAjouteMillisecondes(milliseconds)) return false;
  // Stored last, so that an overflow or a refused addition leaves the old nanoseconds in place.
  nanoseconds_ = static_cast<uint32_t>(sum - carry * kNanosecondsPerMillisecond);
  return true;
}

bool CXHorodatage::bLitDateTexte(TextView text) { return digit_text::ReadDate(text, *this); }
bool CXHorodatage::bLitHeureTexte(TextView text) { return digit_text::ReadTime(text, *this); }
int CXHorodatage::nLitTexte(TextView text) { return digit_text::ReadDateAndTime(text, *this); }

bool CXHorodatage::bAffecteDateTexte(TextView text) {
  if (!bLitDateTexte(text)) return false;
  EffaceHeure();
  return true;
}

void CXHorodatage::LitDateSansControle(TextView text) { SetPackedDate(digit_text::UncheckedDate(text).PackedDate()); }
void CXHorodatage::LitHeureSansControle(TextView text) { SetTimeOfDay(digit_text::UncheckedTime(text).TimeOfDay()); }

CXDuree operator-(const CXHorodatage& end, const CXHorodatage& start) {
  // The unsigned subtraction may wrap, and the cast brings the sign back: 0 - 1 becomes -1
  // nanosecond.
  CXDuree duration{.nanoseconds = static_cast<int32_t>(end.Nanoseconds() - start.Nanoseconds())};
  nEcartMillisecondes(end, start, duration.milliseconds);
  return duration;
}

}  // namespace kz
