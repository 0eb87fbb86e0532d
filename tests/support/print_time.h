/*
 * Prints dates and durations in failed expectations, each type adding its finer part to what its
 * base prints.
 */
#pragma once

#include <ostream>

#include "foundation/time/time_stamp_text.h"

// How a failed expectation shows dates and durations.
namespace kz {

inline void PrintTo(const CXDateHeure& date, std::ostream* out) {
  *out << date.Year() << '-' << date.Month() << '-' << date.Day() << ' ' << date.Hour() << ':' << date.Minute() << ':'
       << date.Second() << " +" << date.Millisecond() << "ms";
}

inline void PrintTo(const CXHorodatage& stamp, std::ostream* out) {
  // The cast picks the overload for the base; without it this function would call itself without
  // end.
  PrintTo(static_cast<const CXDateHeure&>(stamp), out);
  *out << " +" << stamp.Nanoseconds() << "ns";
}

inline void PrintTo(const CXHorodatageTexte& stamp, std::ostream* out) {
  // Prints only the moment, not its text.
  PrintTo(static_cast<const CXHorodatage&>(stamp), out);
}

inline void PrintTo(const CXDuree& duration, std::ostream* out) {
  *out << duration.milliseconds << "ms " << duration.nanoseconds << "ns";
}

}  // namespace kz
