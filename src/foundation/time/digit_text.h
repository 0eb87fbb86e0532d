/*
 * Turns fixed-width digits into dates and times. ReadDate and ReadTime check digits and ranges
 * first, then build the value with the Unchecked functions and store only the packed date or the
 * time of day. When they refuse a text they leave the target alone, whereas ReadDateAndTime clears
 * the time before it reads anything.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "foundation/text/ascii.h"
#include "foundation/time/date_time.h"

// The fixed-width digit texts of dates and times, in either character width.
namespace kz::digit_text {

inline constexpr size_t kDateLength = CXDateHeure::kDateTextLength;
inline constexpr size_t kWholeSecondsLength = 6;
inline constexpr size_t kTimeLength = 9;

template <class Char>
size_t LeadingDigits(std::basic_string_view<Char> text, size_t limit) {
  text = text.substr(0, limit);
  return std::find_if_not(text.begin(), text.end(), ascii::IsDigit<Char>) - text.begin();
}

// Positions past the end read as 0.
template <class Char>
int NumberAt(std::basic_string_view<Char> text, size_t start, size_t width) {
  int number = 0;
  for (size_t i = start; i < start + width; ++i) number = number * 10 + (i < text.size() ? text[i] - '0' : 0);
  return number;
}

template <class Char>
CXDateHeure UncheckedDate(std::basic_string_view<Char> text) {
  return {NumberAt(text, 0, 4), NumberAt(text, 4, 2), NumberAt(text, 6, 2)};
}

// The fraction ends at the first character that is not a digit.
template <class Char>
CXDateHeure UncheckedTime(std::basic_string_view<Char> text) {
  auto fraction = text.substr(std::min(text.size(), kWholeSecondsLength));
  // Missing digits count as 0 on the right, so "1234565" has the fraction "5", which reads as 500
  // milliseconds.
  fraction = fraction.substr(0, LeadingDigits(fraction, kTimeLength - kWholeSecondsLength));
  return {0, 0, 0, NumberAt(text, 0, 2), NumberAt(text, 2, 2), NumberAt(text, 4, 2), NumberAt(fraction, 0, 3)};
}

template <class Char>
bool ReadDate(std::basic_string_view<Char> text, CXDateHeure& target) {
  if (LeadingDigits(text, kDateLength) < kDateLength) return false;
  const CXDateHeure date = UncheckedDate(text);
  // A month outside 1 to 12 has 0 days, so this test refuses it as well: "20231301" fails because
  // 1 > 0.
  if (date.Day() < 1 || date.Day() > nJoursDansMois(date.Month(), date.Year())) return false;
  target.SetPackedDate(date.PackedDate());
  return true;
}

template <class Char>
bool ReadTime(std::basic_string_view<Char> text, CXDateHeure& target) {
  const size_t required = std::min(text.size(), kWholeSecondsLength);
  // Only whole pairs pass: "0930" gives 09:30:00 and an empty text gives midnight, but "093" is
  // refused.
  if (required % 2 != 0 || LeadingDigits(text, required) < required) return false;
  if (NumberAt(text, 0, 2) > 23 || NumberAt(text, 2, 2) > 59 || NumberAt(text, 4, 2) > 59) return false;
  target.SetTimeOfDay(UncheckedTime(text).TimeOfDay());
  return true;
}

template <class Char>
int ReadDateAndTime(std::basic_string_view<Char> text, CXDateHeure& target) {
  target.SetTimeOfDay(0);
  if (!ReadDate(text, target)) return kBadDate;
  // ReadDate has proved that eight characters exist, so substr cannot throw. After kBadTime the
  // new date stays, with the time at midnight.
  return ReadTime(text.substr(kDateLength), target) ? 0 : kBadTime;
}

}  // namespace kz::digit_text
