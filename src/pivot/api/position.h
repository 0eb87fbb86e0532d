#pragma once

#include <cstdint>
#include <string>

#include "component/object/object_interfaces.h"
#include "component/value/value.h"
#include "foundation/text/text_view.h"

namespace kz {

class IElementAxeTCD;

// The names by which a program knows the axis elements of a pivot table. Implemented by the host's control.
class INomsDimensions {
 public:
  // 0 refuses the name.
  virtual uint32_t Validate(TextView name) = 0;
  // Empty for an element that has no name.
  virtual std::u16string NameOf(IElementAxeTCD& element) = 0;

 protected:
  ~INomsDimensions() = default;
};

// A `tcdPosition` as the engine and the host see it: a value, or all values, for each dimension name. Names ignore
// case and accents.
class ITcdPosition : public virtual Counted {
 public:
  // Null when the position has no such entry, or stands on all its values.
  virtual const CXValeur* pValeurDimension(TextView name) const = 0;
  // Fails at the first name that the validator refuses.
  virtual bool bValideEntrees(INomsDimensions& validator, CXError* error) const = 0;
  virtual Ref<IValeurObjetVM> piGetValeurVM() = 0;
  // Without a value the entry keeps the one it has. Does nothing when the position's validator refuses the name.
  virtual void FixeEntree(TextView name, const CXValeur* value, bool all_values) = 0;
  virtual void SetIndicateur(int32_t flag) = 0;
};

class IRecepteurAttributs {
 public:
  virtual void Receive(ITcdPosition& position, int32_t number, int32_t attribute) = 0;

 protected:
  ~IRecepteurAttributs() = default;
};

}  // namespace kz
