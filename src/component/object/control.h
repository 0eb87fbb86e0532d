#pragma once

#include "foundation/core/ref.h"
#include "foundation/text/string.h"

namespace kz {

// A control of the host, as a function receives it. Each family of controls extends this interface, and a function
// finds out with dynamic_cast whether it was given one of its own family.
class IControleHote : public virtual Counted {
 public:
  virtual CXChaine Name() const = 0;
};

}  // namespace kz
