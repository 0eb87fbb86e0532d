#pragma once

#include "foundation/text/string.h"
#include "foundation/time/date_time.h"

namespace kz {

// A date or a date-time as iCalendar writes it, YYYYMMDD or YYYYMMDDThhmmss. It is wall-clock time: a zone is dropped.
class CDateHeureICal : public CXDateHeure {
 public:
  CDateHeureICal() = default;
  explicit CDateHeureICal(const CXDateHeure& moment, bool date_only = false)
      : CXDateHeure(moment), bDateSeule(date_only) {}
  explicit CDateHeureICal(TextView text) { ICalLitDateHeure(text); }

  // Never fails: a part that is missing or out of range reads as 0.
  void ICalLitDateHeure(TextView text);
  // Throws std::bad_alloc when memory is too short for the text.
  CXChaine ICalFormateDateHeure() const;

  // Whether the value has no time part.
  bool bDateSeule = false;
};

}  // namespace kz
