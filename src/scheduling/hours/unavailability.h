#pragma once

#include <span>
#include <vector>

#include "foundation/time/time_stamp.h"

namespace kz {

// The periods during which a resource is away, in the order in which they were added. Both ends belong to a period.
class CListeIndisponibilites {
 public:
  struct Period {
    CXHorodatage from;
    CXHorodatage to;
  };

  // An end at midnight stands for that whole day.
  void AjouteIndisponibilite(const CXHorodatage& from, const CXHorodatage& to);

  bool bIndisponible(const CXHorodatage& moment) const { return PeriodAt(moment) != nullptr; }
  // Whether a period takes the whole day. A bound before 01:00 counts as a date without time.
  bool bJourEntierIndisponible(const CXHorodatage& day) const;
  // The start, or the end, of the first period that holds `moment`, when it lies on that day at 01:00 or later.
  bool bDebutIndisponibiliteDuJour(const CXHorodatage& moment, CXHorodatage& start) const;
  bool bFinIndisponibiliteDuJour(const CXHorodatage& moment, CXHorodatage& end) const;

  std::span<const Period> Periods() const { return periods_; }

 private:
  const Period* PeriodAt(const CXHorodatage& moment) const;

  std::vector<Period> periods_;
};

}  // namespace kz
