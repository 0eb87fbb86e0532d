#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scheduling/api/period_lookup.h"

namespace kz {

// A value, in practice a colour, for a stretch of time. The bounds are digit texts, and both belong to the period.
struct CValeurPeriode {
  int32_t value = kNoPeriodValue;
  std::u16string from;
  std::u16string to;
  std::u16string resource;  // Empty for every resource.

  // Whether the bounds are times of day after a date of zeros.
  bool IsEveryDay() const;
};

// What a period lookup asks of a model that has resource rows.
class ResourceColours : public virtual Counted {
 public:
  // Whether any row has reported a colour.
  virtual bool HasResourcePeriods() const = 0;
  // The colour of the first row with exactly that key; nothing when there is no such row or it has no colour.
  virtual std::optional<uint32_t> ColourOfResource(TextView key) const = 0;
};

// The period values of a model, ordered by resource, ignoring case and accents, and then by start.
class CListePeriodes {
 public:
  void AjoutePeriode(TextView from, TextView to, TextView resource, int32_t value);
  // The index of the resource's period with that start, or -1.
  int nTrouvePeriode(TextView from, TextView resource) const;
  void DefinitValeur(int index, TextView to, int32_t value);
  bool bSupprimePeriode(TextView from, TextView resource);
  void Vide() { periods_.clear(); }

  // A lookup over a copy of the periods; `rows` may be null. Null when neither has anything to look up.
  Ref<ITablePeriodes> pclTablePeriodes(ResourceColours* rows) const;

 private:
  std::vector<CValeurPeriode>::const_iterator PlaceOf(TextView from, TextView resource) const;

  std::vector<CValeurPeriode> periods_;
};

}  // namespace kz
