#pragma once

#include <cstdint>

#include "foundation/core/ref.h"
#include "foundation/text/text_view.h"

namespace kz {

inline constexpr int32_t kNoPeriodValue = -1;

// A snapshot of a model's period values, in practice colours, made for a control that paints one resource after another
// from earlier to later.
class ITablePeriodes : public virtual Counted {
 public:
  // Starts on the resource with that key; an agenda gives the empty key.
  virtual void PositionneRessource(TextView key) = 0;
  // The value at YYYYMMDDhhmmss: that of a period of the resource, else of every resource, else of every day, else the
  // resource's colour, else kNoPeriodValue. The moments asked for one resource must not go back.
  virtual int32_t nValeur(TextView moment) = 0;
};

}  // namespace kz
